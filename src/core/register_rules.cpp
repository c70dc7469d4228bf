/*
 * Adds the inventory, general and older commands and the older formulas to the script table, and
 * nothing else: no types, no rooms, no sign-in or stat commands. Each name here also stands in the
 * table of `register_core`, so the two lists must be kept in step.
 */
#include "core/register_rules.h"

#include "core/net/general_commands.h"
#include "core/older/older_commands.h"
#include "core/older/older_formulas.h"
#include "core/state/inventories.h"

void register_core_rules(rt::Context& c) {
    rt::ScriptTable& s = c.scripts;

    // The text is the name a command is looked up by and is not tied to the function by the
    // compiler, so a misspelt one still builds but leaves the real name without a script.
    s.add("bhv_opInvNew", &bhv_opInvNew);
    s.add("bhv_opInv", &bhv_opInv);

    s.add("bhv_openMenu", &bhv_openMenu);
    s.add("bhv_getReward", &bhv_getReward);
    s.add("bhv_gotUpgradeList", &bhv_gotUpgradeList);
    s.add("bhv_set_ia", &bhv_set_ia);
    s.add("bhv_set_ib", &bhv_set_ib);
    s.add("bhv_emptyInvSlot", &bhv_emptyInvSlot);
    s.add("bhv_zeroUpgrades", &bhv_zeroUpgrades);
    s.add("bhv_updateEnergy", &bhv_updateEnergy);
    s.add("bhv_setAchievements", &bhv_setAchievements);

    // These names have a value overload as well; the parameter type of `add` selects the script
    // one.
    s.add("incGetDamage", &incGetDamage);
    s.add("incGetDamageVulc", &incGetDamageVulc);
    s.add("incGetDamageHoming", &incGetDamageHoming);
    s.add("incGetDamageBeam", &incGetDamageBeam);
    s.add("incGetDamageTurret", &incGetDamageTurret);
    s.add("incGetCost", &incGetCost);
    s.add("incGetDroneCostNoIncrement", &incGetDroneCostNoIncrement);
    s.add("incGetDroneCost", &incGetDroneCost);
    s.add("incGetAbilityCost", &incGetAbilityCost);
    s.add("incGetDamageDrone", &incGetDamageDrone);
    s.add("incGetLevels", &incGetLevels);
    s.add("incGetPowerLevelReqs", &incGetPowerLevelReqs);
    s.add("getDamageBonusMult", &getDamageBonusMult);
    s.add("getDamageBonusMultDraw", &getDamageBonusMultDraw);
    s.add("getSecretShopCost", &getSecretShopCost);
    s.add("getResourceByNumber", &getResourceByNumber);
    s.add("getResourceReq", &getResourceReq);
    s.add("getDamageTypeName", &getDamageTypeName);
    s.add("getDamageTypeNameLowercase", &getDamageTypeNameLowercase);
    s.add("getDroneMunitionName", &getDroneMunitionName);
    s.add("getCodeCoordX", &getCodeCoordX);
    s.add("getCodeCoordY", &getCodeCoordY);
    s.add("getRankNW", &getRankNW);
    s.add("updateArmsBonuses", &updateArmsBonuses);
}
