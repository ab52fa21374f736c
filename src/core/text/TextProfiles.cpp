// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/TextProfiles.h"

#include "core/text/CodePage.h"

#include <cmath>

namespace textprofiles {

namespace {

// Western languages of Windows-1252. Each also takes "é", which names carry into any
// language ("Beyoncé", "Pokémon").
constexpr char16_t kFrench[] = u"àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ";
constexpr char16_t kGerman[] = u"äöüßÄÖÜéÉ";
constexpr char16_t kSpanish[] = u"áéíóúñüÁÉÍÓÚÑÜ";
constexpr char16_t kPortuguese[] = u"áâãàçéêíóôõúüÁÂÃÀÇÉÊÍÓÔÕÚÜ";
constexpr char16_t kItalian[] = u"àèéìíîòóùúÀÈÉÌÍÎÒÓÙÚ";
constexpr char16_t kCatalan[] = u"àçèéíïòóúüÀÇÈÉÍÏÒÓÚÜ";
// Swedish ä and ö stand beside Danish and Norwegian æ and ø, so this one set serves all three
// languages.
constexpr char16_t kNordic[] = u"åäöæøéüÅÄÖÆØÉÜ";
constexpr char16_t kIcelandic[] = u"áðéíóúýþæöÁÐÉÍÓÚÝÞÆÖ";
constexpr char16_t kDutch[] = u"éëïóöüèáÉËÏÓÖÜÈÁ";

// Central European languages of Windows-1250.
constexpr char16_t kPolish[] = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
constexpr char16_t kCzech[] = u"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
constexpr char16_t kSlovak[] = u"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ";
constexpr char16_t kHungarian[] = u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ";
constexpr char16_t kSouthSlavic[] = u"čćđšžČĆĐŠŽ";
// The letters s and t carry a cedilla here, the forms Windows-1250 holds. The comma-below letters
// ș and ț have no place in that code page, so they are not listed.
constexpr char16_t kRomanian[] = u"ăâîşţĂÂÎŞŢ";

// Windows-1254 and Windows-1257.
constexpr char16_t kTurkish[] = u"çğıöşüâîÇĞİÖŞÜÂÎ";
constexpr char16_t kLithuanian[] = u"ąčęėįšųūžĄČĘĖĮŠŲŪŽ";
constexpr char16_t kLatvian[] = u"āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ";
constexpr char16_t kEstonian[] = u"äõöüšžÄÕÖÜŠŽ";

// The profile keeps a view of the letters, not a copy, so the argument must be a null-terminated
// string that outlives every profile, as the constants above do.
LanguageProfile latin(const char16_t* letters) {
    LanguageProfile p;
    p.letters = QStringView(letters);
    return p;
}

// Starts from latin() and marks the words as mostly ASCII, which the profiles built by latin()
// alone leave off. The two spelling rules are off unless asked for.
LanguageProfile western(const char16_t* letters, bool cedilla = false, bool dot = false) {
    LanguageProfile p = latin(letters);
    p.cedillaRule = cedilla;
    p.middleDot = dot;
    p.fewAccents = true;
    return p;
}

// Has its own builder because western() takes no argument for the thorn rule.
LanguageProfile icelandic() {
    LanguageProfile p = western(kIcelandic);
    p.thornRule = true;
    return p;
}

// For scripts other than Latin. The letter set stays empty, since these are judged by letterRarity
// or the frequency tables instead.
LanguageProfile script(Script s) {
    LanguageProfile p;
    p.script = s;
    return p;
}

// The flags exclude one another: profilesOf sets at most one. With all three off the profile means
// simplified Chinese.
LanguageProfile cjk(bool traditional, bool korean, bool japanese) {
    LanguageProfile p = script(Script::Cjk);
    p.traditional = traditional;
    p.korean = korean;
    p.japanese = japanese;
    return p;
}

// Letter frequencies in per mille: Russian and Ukrainian (а to я, then ё і ї є ґ ў and
// the Serbian and Macedonian letters), Greek (α to ω, ς).
struct Frequency {
    // Must be lower case, because letterRarity lowers its argument before comparing and an
    // upper-case entry would never match.
    char16_t letter;
    // Must be above zero, since rarityOf divides by it.
    int perMille;
};
// Searched from the front and the first match wins, so a second entry for a letter would have no
// effect. The commonest Cyrillic letters come first, which keeps the search short for them.
constexpr Frequency kFrequencies[] = {
    {u'о', 110}, {u'е', 85}, {u'а', 80}, {u'и', 74}, {u'н', 67}, {u'т', 63},  {u'с', 55},
    {u'р', 47},  {u'в', 45}, {u'л', 44}, {u'к', 35}, {u'м', 32}, {u'д', 30},  {u'п', 28},
    {u'у', 26},  {u'я', 20}, {u'ы', 19}, {u'ь', 17}, {u'г', 17}, {u'з', 16},  {u'б', 16},
    {u'ч', 14},  {u'й', 12}, {u'х', 10}, {u'ж', 9},  {u'ш', 7},  {u'ю', 6},   {u'ц', 5},
    {u'щ', 4},   {u'э', 3},  {u'ф', 3},  {u'ъ', 1},  {u'ё', 3},  {u'і', 20},  {u'ї', 6},
    {u'є', 4},   {u'ґ', 1},  {u'ў', 2},  {u'ј', 4},  {u'љ', 2},  {u'њ', 2},   {u'ћ', 2},
    {u'џ', 1},   {u'ђ', 1},  {u'ѓ', 1},  {u'ќ', 1},  {u'ѕ', 1},  {u'α', 120}, {u'ο', 100},
    {u'ι', 90},  {u'ε', 80}, {u'τ', 80}, {u'σ', 70}, {u'ν', 66}, {u'η', 50},  {u'υ', 45},
    {u'ρ', 45},  {u'π', 44}, {u'κ', 40}, {u'μ', 35}, {u'λ', 28}, {u'ω', 20},  {u'γ', 18},
    {u'δ', 17},  {u'θ', 13}, {u'χ', 12}, {u'φ', 9},  {u'β', 7},  {u'ξ', 6},   {u'ψ', 1},
    {u'ζ', 4},   {u'ς', 40}, {u'ά', 20}, {u'έ', 15}, {u'ή', 10}, {u'ί', 15},  {u'ό', 15},
    {u'ύ', 8},   {u'ώ', 5},  {u'ϊ', 1},  {u'ϋ', 1},  {u'ΐ', 1},  {u'ΰ', 1},
};

// The most frequent characters of Chinese titles and names, simplified and traditional,
// and of Korean ones.
constexpr char16_t kFrequentSimplified[] =
    u"的一是不了在人有我他这个们中来上大为和国地到以说时要就出会可也你对生能而子那得于着下自之年过"
    u"发"
    u"后作里用道行所然家种事成方多经么去法学如都同现当没动面起看定天分还进好小部其些主样理心她本前"
    u"开"
    u"但因只从想实日者意无力它与长把机十民第公此已工使情明性知全三又关点正外将两高间由问很最重并物"
    u"手"
    u"应向头文体美相见被利什二等新己身果加西斯月话合回特代内信表化老给世位次度门任常先海通教儿原东"
    u"声"
    u"提立及比解水名真论处走义各入几口条平气题活尔更别打女变四神总何电数安少报才结反受目太量再感建"
    u"做"
    u"接必场件计期市直命山金指克许保至形社便空决展马科五基眼书非则听白却界达光放强即像难且思王象完"
    u"式"
    u"色路记南品住告类求程北边死张该交万取拉格望觉领共传师观清今切让候带争运笑飞风步改收根造言持每"
    u"车"
    u"亲极林服快往元英士近失转夫令始怎呢存未远叫台单影具罗字爱流深算团集百花华城石离请约示息似火断"
    u"满"
    u"越照九写八功吗包片史早曾找广吧阿李念六引首青随红响虽希古众房半节土某黑七孩星够章音跟志底站巴"
    u"例故河米江双客千男钱破网热倒坐帝船脸速刻乐刚毛甚独球怕校苦假久错印晚兰试谁阳若哪微急血惊伤夜"
    u"初喜源食待陆居福欢雷木游龙树冷洲村哈演卡判州静衣您余痛差富灵角修皮胜降沉坚善妈读啊超银买皇养"
    u"伊怀副乱追帮佛岁怪香田铁左右份穿艺背草脚块顿敢守酒岛烈洋哥索胡款靠版宝座景顾弟登互慢换闻危忙"
    u"暗姐介坏丽良升临亮露永呼味野沙掉鱼误湾吉楚肯败屋跑梦散温困剑渐封救贵楼毫移娘朋画班恩短掌恐席"
    u"松秘谢遇康幸诗藏剧忽旧端探湖叶春乡予礼港雨呀板庭归睛饭顺摇婚脱旅泽莫笔亡鲜词圣择寻睡唐堂宫喝"
    u"君园逃跳顶玉雪午爷篇嘴凡牛宁纸私祖丝翻暴森塔默熟骨弱歌店鬼软典欲遭爸雄忘刺杨趣曲刀床迎冰虚玩"
    u"窗醒妻透虎途兄毕唯谷轮街震甲伟麻川灯针抱鼓夏忍页杰尊吴秀混雅染盛怒舞圆狂姓残秋迷诚宇猛梅伸摩"
    u"末悲拍丁赵魔妹浪蓝桌瓦勇哭懂墙侠拜童乘厚爆唱仙彼鸟菜泪茶缘朗奶季丹狗尾珠桥淡翼恨繁寒伴旦潮聚"
    u"恰灰徐珍幕映尖忠累炎孤鼻羊呆零穷婆魂洪胸晓仁偶圈仰堆冬蛋晨吹鸡杯骑渡旗甘菲宙叔岩荡荷悉井壮薄"
    u"悄扫敏峰尺昨黎辈滑扰汗枝拖墨箭粉泥凤慧佩豪跃欣惠飘桑闲惨洁勃宾频仇磨邪滚颜坡燃焦殿柳昏漂饮朵"
    u"仔柔幼牧凉佳娜浓芳竹腹垂遵猜怜陶帐寄扶寿汤肥匆辉奈紫魏吾祝吐狠邻赤弯椅陪悟聪雾梯猫祥袖臂蛇柱"
    u"鼠瑟牢琴衰瓶燕仲狼池疼玄尘浅晶苍喷敲寂熊湿暖糖帽哀宿袁侯昆醉拳斜稀兹祭豆晃吞宏履耀伐墓瓜歇乳"
    u"串娃莲桃嘉俊玲宅羽妖祸尿莉唇翰仓盐览帅庙芬屏寺胖璃滴姿劣柯寸蜂溜鸿鹰丘桂滋聊茨壳碗卓贤卧锦昂"
    u"薛夸胃舌傲窝陵棉晴铃吻逆喘炉柴蓄眠傻慕扇悦饱泡亭夕爹蜜吟遂甜霞秒披盆吵泊鹿锡盒蛮潘宰佐捧琳莎"
    u"翠萍虹崩逢翔猴枯巫昭溪蠢藤碑菩萄狮舟弓兆崖芒弦焰俯恳寡摔咒棒浴媚蝶姚茂猿辰狐笨雀逸茅蒲谦杭郊"
    u"凄浸鼎蒸亩爪兔殷爽咖蓬巷栽鸦糕螺裙嘻杖塘斌丸帆菊魄哄蚁壶怡旱伽汁驴雁珊笛禽娟炒灿蜀涯枕鲸鹤";
// Characters that both ways of writing share, such as 的, must stand in both tables, because
// isFrequentHan searches either the traditional pair or the simplified pair, never both.
constexpr char16_t kFrequentTraditional[] =
    u"的一是不了在人有我他這個們中來上大為和國地到以說時要就出會可也你對生能而子那得於著下自之年過"
    u"發"
    u"後作裡用道行所然家種事成方多經麼去法學如都同現當沒動面起看定天分還進好小部其些主樣理心她本前"
    u"開"
    u"但因只從想實日者意無力它與長把機十民第公此已工使情明性知全三又關點正外將兩高間由問很最重並物"
    u"手"
    u"應向頭文體美相見被利什二等新己身果加西斯月話合回特代內信表化老給世位次度門任常先海通教兒原東"
    u"聲"
    u"提立及比解水名真論處走義各入幾口條平氣題活爾更別打女變四神總何電數安少報才結反受目太量再感建"
    u"做"
    u"接必場件計期市直命山金指克許保至形社便空決展馬科五基眼書非則聽白卻界達光放強即像難且思王象完"
    u"式"
    u"色路記南品住告類求程北邊死張該交萬取拉格望覺領共傳師觀清今切讓候帶爭運笑飛風步改收根造言持每"
    u"車"
    u"親極林服快往元英士近失轉夫令始怎呢存未遠叫台單影具羅字愛流深算團集百花華城石離請約示息似火斷"
    u"滿"
    u"越照九寫八功嗎包片史早曾找廣吧阿李念六引首青隨紅響雖希古眾房半節土某黑七孩星夠章音跟志底站巴"
    u"例故河米江雙客千男錢破網熱倒坐帝船臉速刻樂剛毛甚獨球怕校苦假久錯印晚蘭試誰陽若哪微急血驚傷夜"
    u"初喜源食待陸居福歡雷木遊龍樹冷洲村哈演卡判州靜衣您餘痛差富靈角修皮勝降沉堅善媽讀啊超銀買皇養"
    u"伊懷副亂追幫佛歲怪香田鐵左右份穿藝背草腳塊頓敢守酒島烈洋哥索胡款靠版寶座景顧弟登互慢換聞危忙"
    u"暗姐介壞麗良升臨亮露永呼味野沙掉魚誤灣吉楚肯敗屋跑夢散溫困劍漸封救貴樓毫移娘朋畫班恩短掌恐席"
    u"松秘謝遇康幸詩藏劇忽舊端探湖葉春鄉予禮港雨呀板庭歸睛飯順搖婚脫旅澤莫筆亡鮮詞聖擇尋睡唐堂宮喝"
    u"君園逃跳頂玉雪午爺篇嘴凡牛寧紙私祖絲翻暴森塔默熟骨弱歌店鬼軟典欲遭爸雄忘刺楊趣曲刀床迎冰虛玩"
    u"窗醒妻透虎途兄畢唯谷輪街震甲偉麻川燈針抱鼓夏忍頁傑尊吳秀混雅染盛怒舞圓狂姓殘秋迷誠宇猛梅伸摩"
    u"末悲拍丁趙魔妹浪藍桌瓦勇哭懂牆俠拜童乘厚爆唱仙彼鳥菜淚茶緣朗奶季丹狗尾珠橋淡翼恨繁寒伴旦潮聚"
    u"恰灰徐珍幕映尖忠累炎孤鼻羊呆零窮婆魂洪胸曉仁偶圈仰堆冬蛋晨吹雞杯騎渡旗甘菲宙叔岩蕩荷悉井壯薄"
    u"悄掃敏峰尺昨黎輩滑擾汗枝拖墨箭粉泥鳳慧佩豪躍欣惠飄桑閒慘潔勃賓頻仇磨邪滾顏坡燃焦殿柳昏漂飲朵"
    u"仔柔幼牧涼佳娜濃芳竹腹垂遵猜憐陶帳寄扶壽湯肥匆輝奈紫魏吾祝吐狠鄰赤彎椅陪悟聰霧梯貓祥袖臂蛇柱"
    u"鼠瑟牢琴衰瓶燕仲狼池疼玄塵淺晶蒼噴敲寂熊濕暖糖帽哀宿袁侯昆醉拳斜稀茲祭豆晃吞宏履耀伐墓瓜歇乳"
    u"串娃蓮桃嘉俊玲宅羽妖禍尿莉唇翰倉鹽覽帥廟芬屏寺胖璃滴姿劣柯寸蜂溜鴻鷹丘桂滋聊茨殼碗卓賢臥錦昂"
    u"薛誇胃舌傲窩陵棉晴鈴吻逆喘爐柴蓄眠傻慕扇悅飽泡亭夕爹蜜吟遂甜霞秒披盆吵泊鹿錫盒蠻潘宰佐捧琳莎"
    u"翠萍虹崩逢翔猴枯巫昭溪蠢藤碑菩萄獅舟弓兆崖芒弦焰俯懇寡摔咒棒浴媚蝶姚茂猿辰狐笨雀逸茅蒲謙杭郊"
    u"淒浸鼎蒸畝爪兔殷爽咖蓬巷栽鴉糕螺裙嘻杖塘斌丸帆菊魄哄蟻壺怡旱伽汁驢雁珊笛禽娟炒燦蜀涯枕鯨鶴";
// Family names, which most artist fields begin with.
constexpr char16_t kSurnamesSimplified[] = u"王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩"
                                           u"冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁"
                                           u"任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹"
                                           u"薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴"
                                           u"莫孔向汤友话伦";
// Some names, such as 王, are in the frequent table too. The lookup only asks whether a character
// is present, so the overlap changes nothing.
constexpr char16_t kSurnamesTraditional[] = u"王李張劉陳楊黃趙吳周徐孫馬朱胡郭何高林羅鄭梁謝宋唐許"
                                            u"韓馮鄧曹彭曾蕭田董袁潘于蔣蔡余杜葉程蘇魏呂丁"
                                            u"任沈姚盧姜崔鍾譚陸汪范金石廖賈夏韋付方白鄒孟熊秦邱江"
                                            u"尹薛閻段雷侯龍史陶黎賀顧毛郝龔邵萬錢嚴覃武戴"
                                            u"莫孔向湯友話倫";
// Part of this is whole words run together, so syllables repeat; only presence counts. Korean
// family names such as 김 and 박 are in this same table, where Chinese keeps a separate one.
constexpr char16_t kFrequentHangul[] =
    u"이다는의에가하고을를지기사리나서한대자로도인아어시그수정일오내보해우부마니주게전제있상들만것"
    u"구스"
    u"소면라장요연와화여생거음신성러원세께동국중안미조경날말없물문개후모영위되행방무실선유차저더너"
    u"랑"
    u"밤별꿈눈비바람늘슴노래봄억추간친복녕좋싶처막당남녀년청춘름운빛길꽃달명함께멀혼잊외로움기다림"
    u"울웃눈물우리너를나를그대의마음하늘바다소리노을사람이야기세계아침저녁오늘내일어제시간한번다시"
    u"영원히처음마지막약속행복슬픔기쁨안녕미안고마워사랑해보고싶어첫키스연인친구가족엄마아빠형누나"
    u"언니오빠동생학교집길위에서별빛달빛햇살바람꽃잎빗소리눈꽃겨울여름가을봄날이별만남추억그리움"
    u"김이박최정강조윤장임한오서신권황안송류전홍고문양손배백허유남심노하곽성차주우구민진나지엄채원"
    u"천방공"
    u"현함변염여추도소석선설마길연위표명기반왕금옥육인맹제모탁국어은편용예경봉";

// The logarithm counts the halvings from 40, and the maximum stops commoner letters from earning a
// negative cost. So 110 per mille gives 0, 20 gives 0.25, 10 gives 0.5 and 1 gives about 1.33. The
// argument must be positive.
double rarityOf(int perMille) {
    // 40 per mille costs nothing; each halving below it costs a quarter.
    return 0.25 * std::max(0.0, std::log2(40.0 / perMille));
}

} // namespace

// Each language gets a profile of its own instead of one joint letter set for the code page. A
// word with both ñ and ß then fits no Windows-1252 language, though the code page holds both
// letters.
QList<LanguageProfile> profilesOf(const QString& codePage) {
    if (codePage == codepage::kWindows1252)
        return {western(kFrench, true),     western(kGerman),  western(kSpanish),
                western(kPortuguese, true), western(kItalian), western(kCatalan, true, true),
                western(kNordic),           icelandic(),       western(kDutch)};
    // Built with latin(), so fewAccents stays off: in these languages a word may carry many
    // accented letters.
    if (codePage == QLatin1String("windows-1250"))
        return {latin(kPolish),    latin(kCzech),       latin(kSlovak),
                latin(kHungarian), latin(kSouthSlavic), latin(kRomanian)};
    if (codePage == QLatin1String("windows-1254"))
        return {latin(kTurkish)};
    if (codePage == QLatin1String("windows-1257"))
        return {latin(kLithuanian), latin(kLatvian), latin(kEstonian)};
    // Both code pages get the same profile, so it cannot tell one from the other. Bytes of one
    // read as the other still give Cyrillic letters, and the difference shows in how rare those
    // letters are.
    if (codePage == QLatin1String("windows-1251") || codePage == QLatin1String("KOI8-R"))
        return {script(Script::Cyrillic)};
    if (codePage == QLatin1String("windows-1253"))
        return {script(Script::Greek)};
    if (codePage == QLatin1String("Shift_JIS"))
        return {cjk(false, false, true)};
    if (codePage == QLatin1String("GBK") || codePage == QLatin1String("GB18030"))
        return {cjk(false, false, false)};
    // The traditional flag matches the second argument of isFrequentHan, which picks the tables to
    // search.
    if (codePage == QLatin1String("Big5"))
        return {cjk(true, false, false)};
    if (codePage == QLatin1String("EUC-KR"))
        return {cjk(false, true, false)};
    // The names are compared with case, so "gbk" ends here as well as a name that is not listed.
    return {};
}

// Looks the letter up in kFrequencies and turns its share into a cost. Ж is lowered to ж, found at
// 9 per mille, and costs about 0.54; О is found at 110 and costs 0.
double letterRarity(QChar letter) {
    // Capitals cost the same as small letters. Lowering Σ gives σ, while a final ς stays as it is
    // and therefore has its own entry.
    const char16_t lower = letter.toLower().unicode();
    for (const Frequency& f : kFrequencies) {
        if (f.letter == lower)
            return rarityOf(f.perMille);
    }
    // A letter missing from the table counts as 1 per mille, the lowest share listed, so it costs
    // about 1.33.
    return rarityOf(1);
}

// Only the tables of the chosen way of writing are searched, so 发 is frequent as simplified but
// not as traditional, and 發 the other way round. Each call is a linear search, with the family
// names tried last.
bool isFrequentHan(QChar c, bool traditional) {
    if (traditional)
        return QStringView(kFrequentTraditional).contains(c) ||
               QStringView(kSurnamesTraditional).contains(c);
    return QStringView(kFrequentSimplified).contains(c) ||
           QStringView(kSurnamesSimplified).contains(c);
}

// The table holds composed syllables, so the separate jamo of decomposed text are not found.
bool isFrequentHangul(QChar c) {
    return QStringView(kFrequentHangul).contains(c);
}

} // namespace textprofiles
