// The older identity flows and the iOS networking test, kept because the server-side tools may still
// name their rooms. Nothing in the current client creates them.
//
// obj_login_controller signs in from the identity file when there is one; obj_get_user_controller lets
// the player pick the file or the platform's player sign-in; obj_auto_onboard takes the platform's
// player id when it comes and falls back to a new identity later; test_ios_handler exercises the iOS
// networking extension against a test host.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_login_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_login_controller";
    void on_create(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
};

class obj_get_user_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_get_user_controller";
    int working = 0;
    void on_create(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_async(rt::Context& c, const rt::AsyncEvent& e) override;
};

class obj_auto_onboard : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_auto_onboard";
    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_async(rt::Context& c, const rt::AsyncEvent& e) override;
};

class test_ios_handler : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_ios_handler";
    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_async(rt::Context& c, const rt::AsyncEvent& e) override;
};
