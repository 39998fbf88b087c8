/*
 * Joins the item lists with the art classes from the registry into level records, and serves
 * single art classes out of those records. The ten levels and the demo are held in two separate
 * statics, each filled on its first use. Asking for one level's mask or picture therefore looks up
 * the art of all ten, while the demo accessors build the demo record alone.
 */
#include "main/objects/olevels/OEmbedsLevels.h"

#include <cassert>
#include <string_view>
#include <vector>

#include "main/objects/olevels/LevelItemLists.h"
#include "rt/ArtRegistry.h"

namespace {

// These slots must match the order in which levelRecord fills its array: masks first, then
// picture.
constexpr int maskSlot = 0;
constexpr int pictureSlot = 1;

rt::Value artClass(std::string_view name) { return rt::ArtRegistry::instance().find(name); }

rt::Value itemList(const LevelItemList& list) {
    std::vector<rt::Value> rows;
    // Row order is kept, since the position of a row is the item's index.
    for (const LevelItemRow& row : list.rows()) rows.push_back(rt::Value::array({row.number, row.instanceName}));
    return rt::Value::array(std::move(rows));
}

rt::Value levelRecord(const LevelItemList& list) {
    rt::Value items = itemList(list);
    // Counted from the expanded rows, not taken from lastNumber: Level9 ends at 42 but has two
    // twins, which makes 44.
    const int count = static_cast<int>(items.asArray().size());
    return rt::Value::array({artClass(list.masksClass()), artClass(list.pictureClass()), items, count});
}

}  // namespace

const rt::Value& OEmbedsLevels::LEVELS() {
    // The lambda runs once, during the initialization of the static, which C++ makes safe against
    // concurrent first calls. Art lookups happen at that moment, and their results are kept for
    // the rest of the run.
    static const rt::Value levels = [] {
        std::vector<rt::Value> records;
        for (const LevelItemList& list : levelItemLists()) records.push_back(levelRecord(list));
        return rt::Value::array(std::move(records));
    }();
    return levels;
}

const rt::Value& OEmbedsLevels::iDataDemo() {
    static const rt::Value demo = levelRecord(demoItemList());
    return demo;
}

const rt::Value& OEmbedsLevels::levelArt(int number, int slot) {
    // Pictures are numbered from 1 but records from 0, so number 8 reads record 7. The range is
    // checked only in builds that keep assert.
    assert(number >= 1 && number <= static_cast<int>(levelPictureCount));
    return LEVELS()[number - 1][slot];
}

const rt::Value& OEmbedsLevels::MasksDemo() { return iDataDemo()[maskSlot]; }
const rt::Value& OEmbedsLevels::MasksLevel1() { return levelArt(1, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel2() { return levelArt(2, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel3() { return levelArt(3, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel4() { return levelArt(4, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel5() { return levelArt(5, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel6() { return levelArt(6, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel7() { return levelArt(7, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel8() { return levelArt(8, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel9() { return levelArt(9, maskSlot); }
const rt::Value& OEmbedsLevels::MasksLevel10() { return levelArt(10, maskSlot); }

const rt::Value& OEmbedsLevels::PictureDemo() { return iDataDemo()[pictureSlot]; }
const rt::Value& OEmbedsLevels::PictureLevel1() { return levelArt(1, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel2() { return levelArt(2, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel3() { return levelArt(3, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel4() { return levelArt(4, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel5() { return levelArt(5, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel6() { return levelArt(6, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel7() { return levelArt(7, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel8() { return levelArt(8, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel9() { return levelArt(9, pictureSlot); }
const rt::Value& OEmbedsLevels::PictureLevel10() { return levelArt(10, pictureSlot); }
