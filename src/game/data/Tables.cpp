/*
 * Reads groups of tables ahead of their first use by calling their accessors and dropping the
 * results. Tables named in neither function, such as widgetDropData(), are still read on demand.
 */
#include "game/data/Tables.h"

#include "game/const/Color.h"
#include "game/const/DirtyWord.h"
#include "game/const/ItemIndex.h"
#include "game/const/ServerCode.h"
#include "game/const/TextKey.h"
#include "game/data/RewardTables.h"
#include "game/data/RoleData.h"
#include "game/data/ShopTables.h"
#include "game/data/SkillData.h"
#include "game/data/TollgateData.h"
#include "game/data/WidgetTables.h"
#include "game/data/WorldMapTables.h"

namespace quillmora {

void loadPackageTables() {
    loadTextTable(TextTable::language);
    roleData();
    goodsData();
    shopData();
    // Checking the levels already asks for widgetGenerate(), which is then read on the spot, so
    // its later place in this list does no harm.
    tollgateData();
    dropTypeData();
    dropData();
    skillData();
    widgetGenerate();
    gropPhotoData();
    mapData();
}

void loadUpdatableTables() {
    for (const TextTable table : {TextTable::prefix, TextTable::sound, TextTable::csbs, TextTable::picture})
        loadTextTable(table);
    Color::load();
    ItemIndex::load();
    loadServerCode();
    DirtyWord::load();
}

} // namespace quillmora
