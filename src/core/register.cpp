/*
 * Fills the type, room and script tables of one context for the client core. Types and rooms are
 * declared first, then the object types are defined and the rooms set up, and last the commands
 * are added from one array. The script table is what links a name sent by the server to a function
 * here.
 */
#include "core/register.h"

#include "core/declarations.h"
#include "core/net/dispatch.h"
#include "core/net/general_commands.h"
#include "core/net/obj_network_controller.h"
#include "core/net/sign_in.h"
#include "core/older/identity_flows.h"
#include "core/older/older_commands.h"
#include "core/older/older_formulas.h"
#include "core/screens/obj_compliance_controller.h"
#include "core/screens/obj_title_controller.h"
#include "core/start/core_rooms.h"
#include "core/start/obj_resolution_controller.h"
#include "core/state/inventories.h"
#include "core/state/stat_commands.h"

void register_core(rt::Context& c) {
    // The declarations come first because the later steps work on the same type and room tables.
    declare_core_types(c.types);
    declare_core_rooms(c.rooms);

    c.types.define<obj_resolution_controller>();
    c.types.define<obj_network_controller>();
    c.types.define<obj_compliance_controller>();
    c.types.define<obj_title_controller>();
    c.types.define<obj_login_controller>();
    c.types.define<obj_get_user_controller>();
    c.types.define<obj_auto_onboard>();
    c.types.define<test_ios_handler>();

    setup_core_rooms(c.rooms);

    // A script is reachable by the server only under a name in the table, so removing an entry
    // makes its command an unknown one, which ends the connection. The formula names are
    // overloaded; the entries mean the overloads taking a context and script arguments, not those
    // returning values.
    const rt::ScriptEntry commands[] = {
        // Sign-in, and the older dispatcher of one text.
        TB_SCRIPT(bhv_clientConnected),
        TB_SCRIPT(bhv_SetClass),
        TB_SCRIPT(bhv_setUserName),
        TB_SCRIPT(bhv_getStatChunk),
        TB_SCRIPT(bhv_setDisplayName),
        TB_SCRIPT(bhv_SignInRejected),
        TB_SCRIPT(sio),

        // Stats and inventories.
        TB_SCRIPT(bhv_sps),
        TB_SCRIPT(bhv_sbs),
        TB_SCRIPT(bhv_setStatCount),
        TB_SCRIPT(bhv_opInvNew),
        TB_SCRIPT(bhv_opInv),

        // General and older server commands.
        TB_SCRIPT(bhv_openMenu),
        TB_SCRIPT(bhv_getReward),
        TB_SCRIPT(bhv_gotUpgradeList),
        TB_SCRIPT(bhv_set_ia),
        TB_SCRIPT(bhv_set_ib),
        TB_SCRIPT(bhv_emptyInvSlot),
        TB_SCRIPT(bhv_zeroUpgrades),
        TB_SCRIPT(bhv_updateEnergy),
        TB_SCRIPT(bhv_setAchievements),

        // The older economy's formulas, still named by the server.
        TB_SCRIPT(incGetDamage),
        TB_SCRIPT(incGetDamageVulc),
        TB_SCRIPT(incGetDamageHoming),
        TB_SCRIPT(incGetDamageBeam),
        TB_SCRIPT(incGetDamageTurret),
        TB_SCRIPT(incGetCost),
        TB_SCRIPT(incGetDroneCostNoIncrement),
        TB_SCRIPT(incGetDroneCost),
        TB_SCRIPT(incGetAbilityCost),
        TB_SCRIPT(incGetDamageDrone),
        TB_SCRIPT(incGetLevels),
        TB_SCRIPT(incGetPowerLevelReqs),
        TB_SCRIPT(getDamageBonusMult),
        TB_SCRIPT(getDamageBonusMultDraw),
        TB_SCRIPT(getSecretShopCost),
        TB_SCRIPT(getResourceByNumber),
        TB_SCRIPT(getResourceReq),
        TB_SCRIPT(getDamageTypeName),
        TB_SCRIPT(getDamageTypeNameLowercase),
        TB_SCRIPT(getDroneMunitionName),
        TB_SCRIPT(getCodeCoordX),
        TB_SCRIPT(getCodeCoordY),
        TB_SCRIPT(getRankNW),
        TB_SCRIPT(updateArmsBonuses),
    };
    // One call adds the whole array, so a new command needs just an entry above. Inventory,
    // general and older commands and formulas are also listed by name in `register_core_rules` and
    // need a line there too.
    c.scripts.add(commands);
}
