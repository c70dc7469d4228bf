// Running the server's commands.
//
// A batch of received text is cut into commands at "#"; each command is a tap of a partner ("0" to "5"),
// the keep-alive answer "Ka", a partner's lane move ("l", "c", "r" with a ship slot) or the name of a
// client script with up to five text arguments. A name that matches no script is reported and ends the
// connection; the rest of the batch is then not run.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/context.h"

class obj_network_controller;

// Runs the commands of the controller's net_batch in order: the batch is cut at "#", empty pieces
// dropped, and each command's fields are views of it.
void run_net_commands(rt::Context& c, obj_network_controller& controller);

// Runs one script command (already cut into fields, the name first). Returns false when the name
// matches no client script.
bool run_script_command(rt::Context& c, std::span<const std::string_view> fields, std::size_t max_args = 5);
bool run_script_command(rt::Context& c, const std::vector<std::string>& fields, std::size_t max_args = 5);

// The older dispatcher for one text.
void sio(rt::Context& c, const rt::ScriptArgs& a);
