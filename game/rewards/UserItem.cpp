/*
 * Fills one row of the list with a random name, a random amount and the current date. Start draws
 * the name and amount once through ChangeContent, which can be called again for a fresh pair,
 * while OnEnable writes only the date, so showing a row again refreshes its day and keeps its
 * person. The draws index character tables that are built once and shared by all rows.
 */
#include "game/rewards/UserItem.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/LocalClock.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace {

const char* const kSurnames[] = {
    "白", "毕", "卞", "蔡", "曹", "岑", "常", "车", "陈", "成", "程", "池", "褚", "崔", "戴", "邓",
    "丁", "董", "杜", "段", "范", "方", "费", "冯", "傅", "高", "葛", "龚", "顾", "关", "郭", "韩",
    "郝", "何", "贺", "洪", "侯", "胡", "花", "华", "黄", "霍", "姬", "纪", "季", "贾", "江", "姜",
    "蒋", "焦", "金", "景", "孔", "雷", "黎", "李", "梁", "廖", "林", "刘", "柳", "龙", "卢", "鲁",
    "陆", "路", "罗", "吕", "马", "毛", "梅", "孟", "米", "苗", "莫", "穆", "倪", "宁", "牛", "欧",
    "潘", "庞", "裴", "彭", "皮", "蒲", "齐", "钱", "强", "乔", "秦", "邱", "屈", "任", "荣", "阮",
    "尚", "邵", "沈", "盛", "施", "石", "史", "司徒", "宋", "苏", "孙", "谭", "汤", "唐", "陶", "田",
    "童", "万", "汪", "王", "韦", "魏", "温", "文", "翁", "吴", "伍", "武", "夏", "向", "项", "萧",
    "谢", "辛", "邢", "熊", "徐", "许", "薛", "严", "颜", "杨", "姚", "叶", "易", "殷", "尹", "应",
    "游", "于", "张", "章", "赵", "郑", "钟", "周", "周", "朱", "庄", "邹", "倪", "余", "俞", "虞",
};

constexpr const char* kGivenNames =
    "震南洛栩嘉光琛潇闻鹏宇斌威汉火科技梦琪忆玲文康佳安江涛安晨琦立冬明清晨秋悦蓉梅闻"
    "佳闻信柳瑜雅顺梦静智德和翔杰一寒雄源忆涵鸣洛珊珍跃祥夏顺建鹤祥伟博海强峰辰鹤晨霖"
    "瑜璐火康鹏飞玲强鹤琪霞月涛敏英怡冬妍雅静哲蕾华涛栩勇静建娇莉晨诚洛宏珊飞冰月俊建"
    "豪奕洛寒勇露雨忆文远云婉安兰康国寒涛乐月瑾晓寒冬琛波萱瑞冰晟顺然静浩诚慧佳峰轩龙"
    "柳柳跃雄技蕾跃然寒俊琦鹤新宏之海平诺顺瑶明科雪博宁豪鹏秋寿宏宏寒玲玲悦珍诺腾露玲"
    "跃哲泽奕静柳丽子风薇蕾瑶宏诚涵泽泽雅斌妍欣薇静祥珊和晟凝楷清志闻杰寒博宏华新义震"
    "阳悦博源媛豪彤麟永兰媛汉霞凝涵兰华龙瑾佳怡婉风勇琪敏鸿明长震杰萱寒冬静哲春彬婉岩"
    "毅一乐敏诚豪睿雅英佳雨露婉宁皓鸣涛哲宏山怡燕江子宏雨鸿彬福夏楷岩诺淑智岩诺长平龙"
    "鹤秋信建震跃霞琳磊智家子建寿凤琦琪敏仁楷清腾智梅龙云娇雨奕柳奕冬翔凝皓江文玲夏飞"
    "月欣威浩波鹏一仁南山庆静彤霖晟阳璐岩琛宏颖顺雪蓉媛栩岩龙清子岩娇芳淑然智婷涛春栩"
    "腾珍涛立寒兰雄子博霞寒瑜莉刚静平源诺汉瑶俊立慧信欣燕国瑜明皓立一雪浩河娜薇婉江忆"
    "海山晟慧思晓华忆文远莉露娜德楷璐思梦轩然寒豪蓉凝跃德丽之燕俊燕志宁博鹏宁悦涛鹏华"
    "娜立玲强家凤瑾河宁琦冬福豪婷寒宁杰刚鸿华珍玲乐斌蕾思然月文娜义冰嘉瑞瑜科娇琦勇鸿"
    "寒薇佳义琦彤家";

// A name takes one given-name character for k in 0..2 and two for k in 3..5.
constexpr int kNameShapes = 6;
constexpr int kOneCharacterBelow = 3;

// The table must not be empty. The upper bound of Range is exclusive, so the size itself is never
// an index, and the returned reference stays valid because both tables here are static.
const std::string& Draw(const std::vector<std::string>& table) {
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

const std::vector<std::string>& UserItem::Surnames() {
    static const std::vector<std::string> table(std::begin(kSurnames), std::end(kSurnames));
    return table;
}

const std::vector<std::string>& UserItem::GivenNameCharacters() {
    // Built on the first call and then kept. The literal is split by code point because these
    // characters take several bytes each in UTF-8, and picking single bytes would give broken
    // text. Repeats are kept as separate entries.
    static const std::vector<std::string> table = [] {
        std::vector<std::string> characters;
        for (const char32_t codePoint : engine::Utf8::Decode(kGivenNames)) {
            std::string character;
            engine::Utf8::Append(character, codePoint);
            characters.push_back(std::move(character));
        }
        return characters;
    }();
    return table;
}

void UserItem::Start() { ChangeContent(); }

void UserItem::OnEnable() {
    const engine::DateTime now = engine::LocalClock::Now();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    if (timeTxt) timeTxt->text = date;
}

// The badge is switched on first and off at the end for small amounts, so a repeated call gives
// the right result whatever the last draw left: 5000 fen hides it, 5001 keeps it.
void UserItem::ChangeContent() {
    if (best) best->SetActive(true);
    const int fen = engine::Random::Range(LEAST_FEN, MOST_FEN + 1);
    userMoney = static_cast<float>(fen) * 0.01f;
    char amount[16];
    // Made from whole fen, not from the rounded float: 1234 gives "12.34", and 5 gives "0.05"
    // because the remainder is padded to two digits.
    std::snprintf(amount, sizeof amount, "%d.%02d", fen / 100, fen % 100);
    if (moneyTxt) moneyTxt->text = amount;

    std::string name = Draw(Surnames());
    const int shape = engine::Random::Range(0, kNameShapes);
    name += Draw(GivenNameCharacters());
    if (shape >= kOneCharacterBelow) name += Draw(GivenNameCharacters());
    if (nameTxt) nameTxt->text = name;
    // The amount is judged in whole fen, so 50.00 is never taken for a little more.
    if (fen <= BADGE_ABOVE_FEN && best) best->SetActive(false);
}
