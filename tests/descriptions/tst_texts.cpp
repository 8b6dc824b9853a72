// The committed texts: the ten topic descriptions, the glossary and the advice, character for character.
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace {

constexpr char16_t kNbsp = 0x00A0, kEnDash = 0x2013, kEmDash = 0x2014, kOpenGuillemet = 0x00AB,
                   kCloseGuillemet = 0x00BB;
// Counted in UTF-16 units from the start of the text. Topics 2 to 5 share this stretch, so what is
// particular to a topic begins at index 489, the 490th character.
constexpr qsizetype kOpeningLength = 489;

// Reads a content file as strict UTF-8 without BOM; an empty error means the text is usable.
QString readText(const QString& rel, QString* error) {
  QFile f(QStringLiteral(ZELOVIR_SOURCE_DIR "/content/") + rel);
  // Opened without QIODevice::Text, because text mode would turn CR LF into LF while reading and
  // the line break checks need the breaks as stored.
  if (!f.open(QIODevice::ReadOnly)) {
    *error = rel + QStringLiteral(": cannot be read");
    return {};
  }
  const QByteArray bytes = f.readAll();
  // Looked for in the raw bytes, since the decoder drops a leading BOM by default and the decoded
  // text would show no trace of it.
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    *error = rel + QStringLiteral(": starts with a BOM");
    return {};
  }
  // Stateless makes a sequence cut off at the end of the file an error; a stateful decoder would
  // hold it back and wait for more input.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  // The decoder's result is converted lazily. Naming QString as the type runs the decoding here,
  // which hasError() on the next line depends on.
  const QString text = utf8(bytes);
  // The text is returned even when decoding failed, and the error is written only on failure. A
  // caller therefore passes in an empty string and tests it before using the text.
  if (utf8.hasError()) *error = rel + QStringLiteral(": not valid UTF-8");
  return text;
}

// Pads the topic to two digits: 2 gives descriptions/02.txt and 10 gives descriptions/10.txt.
QString descriptionFile(int topic) { return QStringLiteral("descriptions/%1.txt").arg(topic, 2, 10, QLatin1Char('0')); }

struct Paragraph {
  QString text;
  QString lineBreak;  // "CRLF", "LF", "CR" (never allowed) or "" at the very end
};

// A break belongs to the paragraph it ends and is not part of its text. "a\r\n b" gives {"a",
// "CRLF"} and {" b", ""}; two breaks in a row give an empty paragraph between them, and an empty
// text gives none at all.
QList<Paragraph> paragraphs(const QString& text) {
  QList<Paragraph> out;
  QString current;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // The pair has to be tried before the single characters, or CR LF would count as two breaks.
    // The extra step of i skips the LF, and the size test keeps the look ahead inside the text.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      out.append({current, QStringLiteral("CRLF")});
      current.clear();
      ++i;
    } else if (c == u'\r' || c == u'\n') {
      out.append({current, c == u'\n' ? QStringLiteral("LF") : QStringLiteral("CR")});
      current.clear();
    } else {
      current += c;
    }
  }
  // A text that ends in a break leaves nothing over, so it gets no empty last paragraph: topic 1
  // is one paragraph, not two.
  if (!current.isEmpty()) out.append({current, QString()});
  return out;
}

// The letter ё lies outside the code range а to я and has to be named separately; the same goes
// for the capital below.
bool isCyrillicLower(QChar c) { return (c >= u'а' && c <= u'я') || c == u'ё'; }
bool isCyrillic(QChar c) { return isCyrillicLower(c) || (c >= u'А' && c <= u'Я') || c == u'Ё'; }

// Every character the descriptions may hold; all of them exist in code page 1251.
QString disallowedCharacter(const QString& text, int topic) {
  static const QString signs = QStringLiteral(" .,:-\"()\r\n") + QChar(kNbsp) + QChar(kEnDash) + QChar(kEmDash) +
                               QChar(kOpenGuillemet) + QChar(kCloseGuillemet);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Has to come before the isCyrillic() test, which accepts the capital Ё and would let it pass.
    if (c == u'Ё') return QStringLiteral("capital Ё at %1").arg(i);
    if (isCyrillic(c) || c.isDigit() || signs.contains(c)) continue;
    if (c == u'/' && topic == 1) continue;
    if (c == u'I' || c == u'V' || c == u'X') continue;  // the numerals themselves are checked by romanNumerals()
    // Reports the first offender only, by code point and zero-based index; an ellipsis at index 37
    // reads "U+2026 at 37". An empty result means that none was found.
    return QStringLiteral("U+%1 at %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(i);
  }
  return {};
}

// Keeps the runs in text order with repeats, so the expected lists must do the same: topic 6
// yields XXII, XI, XXII.
QStringList latinRuns(const QString& text) {
  static const QRegularExpression run(QStringLiteral("[A-Za-z]+"));
  QStringList out;
  for (auto it = run.globalMatch(text); it.hasNext();) out << it.next().captured();
  return out;
}

bool isRomanNumeral(const QString& word) {
  // Covers 1 to 39: up to three X, then the units. XXII is XX plus II, while IIII fails. Each part
  // may be empty, so the pattern also matches an empty word, which the test below rules out.
  static const QRegularExpression roman(QStringLiteral("^X{0,3}(IX|IV|V?I{0,3})$"));
  return !word.isEmpty() && roman.match(word).hasMatch();
}

// A Latin letter must stand in a whole word that is a Roman numeral: "XIV", never "XIVв" or "аI".
QString misplacedLatin(const QString& text) {
  // A word runs up to the separators in the class. Cyrillic letters, digits, slashes and long
  // dashes are not among them, so one that touches a Latin letter is captured with it and makes
  // the numeral test fail.
  static const QRegularExpression word(QStringLiteral("[^\\s\\x{00A0}.,:()«»\"-]*[A-Za-z][^\\s\\x{00A0}.,:()«»\"-]*"));
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const QString w = it.next().captured();
    if (!isRomanNumeral(w)) return w;
  }
  return {};
}

// Guillemets open and close in turn, never nested or left open.
bool guillemetsBalanced(const QString& text) {
  // One flag is enough in place of a depth, because a second opening sign before the closing one
  // is already a failure.
  bool open = false;
  for (const QChar c : text) {
    if (c == QChar(kOpenGuillemet)) {
      if (open) return false;
      open = true;
    } else if (c == QChar(kCloseGuillemet)) {
      if (!open) return false;
      open = false;
    }
  }
  return !open;
}

// The length counts UTF-16 units without the break, and lineBreak uses the same words as
// Paragraph::lineBreak.
struct ParagraphRule {
  int length;
  const char* lineBreak;
  const char* edges;  // "b": begins with a blank, "e": ends with one; a paragraph without the letter must not
};

// A row has to agree with itself: length is the sum of the paragraph lengths plus 2 for a CRLF and
// 1 for an LF. Topic 7 has 135 + 670 + 252 = 1057, and three CRLF make it 1063.
struct TopicRule {
  int topic;
  int length;
  QList<ParagraphRule> paragraphs;
  // The last characters of the file, line break included.
  const char* ending;
  int noBreakSpaces, enDashes, emDashes, guillemetPairs, straightQuotes;
  QStringList romanNumerals;
};

// Built on the first call and kept until the program ends, so references into the list stay valid
// in the tests.
const QList<TopicRule>& topicRules() {
  static const QList<TopicRule> rules = {
      {1, 1188, {{1186, "CRLF", ""}}, ".\r\n", 0, 0, 2, 10, 0, {"XIV", "I"}},
      {2, 704, {{704, "", "e"}}, "\". ", 0, 0, 0, 0, 20, {}},
      {3, 747, {{747, "", "e"}}, ". ", 1, 4, 0, 3, 14, {}},
      {4, 682, {{682, "", ""}}, "\".", 0, 0, 0, 0, 18, {}},
      {5, 649, {{648, "LF", ""}}, "\u00BB.\n", 0, 0, 2, 2, 14, {}},
      {6, 577, {{555, "LF", ""}, {21, "", "be"}}, " ", 0, 2, 0, 2, 2, {"XXII", "XI", "XXII"}},
      {7, 1063, {{135, "CRLF", "e"}, {670, "CRLF", ""}, {252, "CRLF", "e"}}, ". \r\n", 0, 0, 0, 0, 0, {"I"}},
      {8, 1094, {{377, "CRLF", ""}, {246, "CRLF", "b"}, {465, "CRLF", "e"}}, ". \r\n", 0, 0, 0, 0, 10, {}},
      {9, 771, {{308, "CRLF", ""}, {192, "CRLF", ""}, {265, "CRLF", ""}}, ".\r\n", 0, 0, 0, 0, 6, {}},
      {10, 433, {{396, "LF", "e"}, {36, "", ""}}, ".", 4, 0, 0, 0, 0, {}},
  };
  return rules;
}

// One class per character of the glossary and the advice.
QString characterClass(QChar c) {
  if (isCyrillic(c)) return QStringLiteral("Cyrillic");
  if (c.isDigit()) return QStringLiteral("digit");
  switch (c.unicode()) {
    case ' ':
      return QStringLiteral("blank");
    case '.':
      return QStringLiteral("full stop");
    case '-':
      return QStringLiteral("hyphen-minus");
    case ',':
      return QStringLiteral("comma");
    case '(':
      return QStringLiteral("opening parenthesis");
    case ')':
      return QStringLiteral("closing parenthesis");
    case ':':
      return QStringLiteral("colon");
    case '!':
      return QStringLiteral("exclamation mark");
    case '"':
      return QStringLiteral("straight quote");
    case '\r':
      return QStringLiteral("CR");
    case '\n':
      return QStringLiteral("LF");
    default:
      // Latin letters, guillemets, long dashes and the no-break space end up here. No listed class
      // has such a name, so one of them makes the test fail.
      return QStringLiteral("other U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
}

// Lines without their CR LF, compared character for character: trailing and doubled blanks are
// part of the expected text. A comma lost between two entries would join them into one line.
const QStringList kGlossaryLines = {
    "1. Аверс - это лицевая сторона монеты.  ",
    "2. Гурт- это ребро монеты.",
    "3. Реверс - это обратная сторона монеты.",
    "4. Двояк -  польская монета в 2 гроша.",
    "5. Залипуха - склеившееся или счеканенные ",
    "вместе монеты.",
    "6. Легенда - надпись на монете.",
    "7. Новодел - современные копии старинных ",
    "вещей, предметов коллекционирования.",
    "8. ВЕНЗЕЛЬ - графическое изображение ",
    "имени или титула императора или другого ",
    "лица, которому посвящён выпуск монеты.",
    "9. МОНЕТНАЯ СТОПА - характеристика ",
    "монеты, определяющая её нормативную ",
    "массу и пробу сплава.",
    "10. НУМИЗМАТИКА - наука, ",
    "вспомогательная историческая ",
    "дисциплина, изучающая монеты и медали, ",
    "а также монетные клады.",
    "11. ПАТИНА - естественное или ",
    "искусственное покрытие.",
    "12.  ДЕНГА (до 1976года ), а потом ",
    "ДЕНЬГА.",
    "13. ММД- Московский монетный двор",
    "14. СПМД-Санкт- Петербургский монетный двор",
};

// The doubled blanks and the blank after the first straight quote belong to the expected text.
const QString kAdvice = QStringLiteral(
    "С О В Е Т :  Если вы открываете разные монеты, то перед открытием  новой,  нажимаете кнопку \" очистить\" !!!");

}  // namespace

QString toText(const QString& s) { return s; }
// The brackets keep an empty list visible in a message, as [].
QString toText(const QStringList& l) { return QLatin1Char('[') + l.join(QLatin1Char(' ')) + QLatin1Char(']'); }
QString toText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
// Where qsizetype is wider than int, an int converts equally well to bool and to qsizetype and the
// call is ambiguous. Cast int values to qsizetype before handing them to RULE_EQ.
QString toText(qsizetype n) { return QString::number(n); }

// QVERIFY2 returns from the calling function on failure, so the checks after a failed one do not
// run and may build on it. The two-argument form of arg() fills both places in one pass, so a
// percent sign in the label is not taken for a placeholder.
#define RULE(label, rule, cond) QVERIFY2((cond), qPrintable(QStringLiteral("%1: %2").arg(label, rule)))
// Both values are copied into locals, so each argument is evaluated once although it is compared
// and printed. The do-while makes the macro one statement that can stand in an if or else without
// braces. A compared type needs a toText() overload.
#define RULE_EQ(label, rule, actual, expected)                                                                         \
  do {                                                                                                                 \
    const auto actual_ = (actual);                                                                                     \
    const auto expected_ = (expected);                                                                                 \
    QVERIFY2(                                                                                                          \
        actual_ == expected_,                                                                                          \
        qPrintable(QStringLiteral("%1: %2 is %3, expected %4").arg(label, rule, toText(actual_), toText(expected_)))); \
  } while (0)

// Qt Test runs a slot once for each row that the slot of the same name with _data adds. The tests
// keep no state between them; each run reads its files anew.
class TextsTest : public QObject {
  Q_OBJECT

 private slots:
  void descriptions_data();
  void descriptions();
  void sharedOpening_data();
  void sharedOpening();
  void fixedPlaces_data();
  void fixedPlaces();
  void glossaryLines();
  void advice();
  void characterClasses_data();
  void characterClasses();
};

void TextsTest::descriptions_data() {
  QTest::addColumn<int>("index");
  // The column carries the position in topicRules(), not the topic number: topic 1 is row 0.
  for (qsizetype i = 0; i < topicRules().size(); ++i)
    QTest::newRow(qPrintable(QStringLiteral("topic %1").arg(topicRules()[i].topic))) << int(i);
}

void TextsTest::descriptions() {
  QFETCH(int, index);
  const TopicRule& r = topicRules()[index];
  const QString label = QStringLiteral("topic %1").arg(r.topic);
  QString error;
  const QString text = readText(descriptionFile(r.topic), &error);
  RULE(label, error, error.isEmpty());

  // The whole text is measured in code points, the paragraphs below in UTF-16 units. The two agree
  // as long as no character needs a surrogate pair, and none of the permitted ones does.
  RULE_EQ(label, QStringLiteral("length in code points"), text.toUcs4().size(), qsizetype(r.length));
  RULE_EQ(label, QStringLiteral("characters"), disallowedCharacter(text, r.topic), QString());
  RULE_EQ(label, QStringLiteral("Latin letters outside a Roman numeral"), misplacedLatin(text), QString());
  RULE_EQ(label, QStringLiteral("Roman numerals"), latinRuns(text), r.romanNumerals);
  RULE_EQ(label, QStringLiteral("slashes"), text.count(u'/'), qsizetype(r.topic == 1 ? 1 : 0));
  // With exactly one slash counted above, finding it in " 1/2 " also settles where it stands.
  if (r.topic == 1) RULE(label, QStringLiteral("the slash stands in 1/2"), text.contains(QStringLiteral(" 1/2 ")));

  const QList<Paragraph> paras = paragraphs(text);
  // Has to precede the loop: equal counts keep the index into r.paragraphs within range.
  RULE_EQ(label, QStringLiteral("paragraphs"), paras.size(), r.paragraphs.size());
  for (qsizetype i = 0; i < paras.size(); ++i) {
    const Paragraph& p = paras[i];
    const ParagraphRule& pr = r.paragraphs[i];
    const QString which = QStringLiteral("paragraph %1 ").arg(i + 1);
    RULE_EQ(label, which + QStringLiteral("length"), p.text.size(), qsizetype(pr.length));
    RULE_EQ(label, which + QStringLiteral("line break"), p.lineBreak, QString::fromLatin1(pr.lineBreak));
    const QString edges = QString::fromLatin1(pr.edges);
    // Only an ordinary blank counts as an edge, not a no-break space. Topic 6's second paragraph
    // is marked "be": " Тираж: 1.000.000 шт " has its 21 characters only with both blanks.
    RULE_EQ(label, which + QStringLiteral("begins with a blank"), p.text.startsWith(u' '), edges.contains(u'b'));
    RULE_EQ(label, which + QStringLiteral("ends with a blank"), p.text.endsWith(u' '), edges.contains(u'e'));
    RULE(label, which + QStringLiteral("holds two blanks in a row"), !p.text.contains(QStringLiteral("  ")));
  }
  // Read as UTF-8 because topic 5 ends with a guillemet before its full stop; the other strings of
  // the rules are plain ASCII.
  RULE(label, QStringLiteral("last characters"), text.endsWith(QString::fromUtf8(r.ending)));

  RULE_EQ(label, QStringLiteral("no-break spaces"), text.count(QChar(kNbsp)), qsizetype(r.noBreakSpaces));
  RULE_EQ(label, QStringLiteral("en dashes"), text.count(QChar(kEnDash)), qsizetype(r.enDashes));
  RULE_EQ(label, QStringLiteral("em dashes"), text.count(QChar(kEmDash)), qsizetype(r.emDashes));
  RULE_EQ(label, QStringLiteral("opening guillemets"), text.count(QChar(kOpenGuillemet)), qsizetype(r.guillemetPairs));
  RULE_EQ(label, QStringLiteral("closing guillemets"), text.count(QChar(kCloseGuillemet)), qsizetype(r.guillemetPairs));
  // Equal counts do not prove the order: "»a«" has one of each and still fails here.
  RULE(label, QStringLiteral("guillemets pair up in order"), guillemetsBalanced(text));
  RULE_EQ(label, QStringLiteral("straight quotes"), text.count(u'"'), qsizetype(r.straightQuotes));

  // A no-break space joins two words; at a line's edge or beside a blank it would join nothing.
  static const QRegularExpression looseNbsp(QStringLiteral("(^|[\\s])\\x{00A0}|\\x{00A0}($|[\\s])"));
  // Without the multiline option, ^ and $ stand for the ends of the text only. Inner line edges
  // are caught because \s takes in CR and LF.
  RULE(label, QStringLiteral("a no-break space stands between two words"), !looseNbsp.match(text).hasMatch());
}

// Topic 2 is the reference for the others. Its own row compares the text with itself and so rests
// on the fixed contents checked afterwards.
void TextsTest::sharedOpening_data() {
  QTest::addColumn<int>("topic");
  QTest::addColumn<QString>("continuation");  // what follows the opening, as a pattern anchored at character 490
  QTest::newRow("topic 2") << 2 << QStringLiteral("^: монеты \"[^\"]+\" ");
  QTest::newRow("topic 3") << 3 << QStringLiteral("^ монеты \"60 лет Великой Победы\":\\x{00A0}[^\\s]");
  QTest::newRow("topic 4") << 4 << QStringLiteral("^: [^\\s\"]");
  QTest::newRow("topic 5") << 5 << QStringLiteral("^ \"40 лет полёта Ормелина\": [^\\s]");
}

void TextsTest::sharedOpening() {
  QFETCH(int, topic);
  QFETCH(QString, continuation);
  const QString label = QStringLiteral("topic %1").arg(topic);
  QString error;
  const QString text = readText(descriptionFile(topic), &error);
  RULE(label, error, error.isEmpty());
  // The error string can be used again because the check above has returned unless it was empty.
  const QString reference = readText(descriptionFile(2), &error);
  RULE(QStringLiteral("topic 2"), error, error.isEmpty());

  const QString opening = reference.left(kOpeningLength);
  // Once this holds, what is checked on the opening below holds for this topic's text as well.
  RULE(label, QStringLiteral("the first 489 characters equal topic 2's"), text.left(kOpeningLength) == opening);
  RULE(label, QStringLiteral("the opening starts with the obverse"), opening.startsWith(QStringLiteral("Аверс: ")));
  RULE(label, QStringLiteral("the opening holds the edge"), opening.contains(QStringLiteral(". Гурт: 300 ")));
  // The cut falls right after the word, so its colon is already part of the continuation: topics 2
  // and 4 go on with a colon, topics 3 and 5 with a blank and a title.
  RULE(label, QStringLiteral("the opening ends with the word Реверс"), opening.endsWith(QStringLiteral(" Реверс")));
  // Matches the six inscriptions listed below at two quotes each, which leaves no room for a
  // seventh.
  RULE_EQ(label, QStringLiteral("straight quotes in the opening"), opening.count(u'"'), qsizetype(12));
  RULE_EQ(label, QStringLiteral("hyphen dashes in the opening"), opening.count(QStringLiteral(" - ")), qsizetype(6));
  RULE_EQ(label, QStringLiteral("ё in the opening"), opening.count(u'ё'), qsizetype(2));
  // The quotes are part of what is searched for, so "10" is not found inside "10 РУБЛЕЙ" and needs
  // a place of its own.
  for (const char* inscription :
       {"\"10 РУБЛЕЙ\"", "\"0\"", "\"10\"", "\"РУБ\"", "\"БАНК РОССИИ\"", "\"ДЕСЯТЬ РУБЛЕЙ\""})
    RULE(label, QStringLiteral("the opening quotes ") + QString::fromUtf8(inscription),
         opening.contains(QString::fromUtf8(inscription)));
  // These signs are allowed later in the texts. Barring them here also keeps the opening within
  // the first paragraph, as it can hold no break.
  static const QRegularExpression typographic(QStringLiteral("[\\x{00A0}\\x{2013}\\x{2014}«»\\r\\n]"));
  RULE(label, QStringLiteral("the opening holds no typographic sign or line break"),
       !typographic.match(opening).hasMatch());

  const QRegularExpression next(continuation);
  // The rest is cut off with mid() so that ^ matches at its start; matching the whole text from an
  // offset would leave ^ tied to the beginning of the file.
  RULE(label, QStringLiteral("what follows the opening matches ") + continuation,
       next.match(text.mid(kOpeningLength)).hasMatch());
}

void TextsTest::fixedPlaces_data() {
  QTest::addColumn<int>("topic");
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<int>("matches");  // -1: at least one
  // Some rows work together. Topic 7 has 24 hyphens, 15 between blanks and 9 inside words, and 15
  // + 9 = 24 leaves none standing elsewhere.
  const struct {
    const char* name;
    int topic;
    // \z stands for the very end, as $ would also match before a final line break. In the moskovka
    // row the possessive *+ keeps the matcher from giving letters back: otherwise it could stop
    // one letter short of the closing guillemet and report a correctly quoted word.
    const char* pattern;
    // A 0 turns the row into a ban on the pattern.
    int matches;
  } rows[] = {
      {"topic 1 begins with Деньга", 1, "^Деньга ", 1},
      {"topic 1 uses the form денга", 1, "денга", -1},
      {"topic 1 never names 1749", 1, "1749", 0},
      {"topic 1 names 1534 and 1917", 1, "1534.*1917", 1},
      {"topic 1 keeps every moskovka and novgorodka in guillemets", 1,
       "(?<!«)(москов|новгород)о?к|(москов|новгород)о?к[а-я]*+(?!»)", 0},
      {"topic 1 names moskovka and novgorodka ten times", 1, "«(москов|новгород)о?к[а-я]*»", 10},
      {"topic 1 em dash leads to the fractions", 1, "\\x{2014} полушк", 1},
      {"topic 1 em dash leads to the novgorodka's horseman", 1, "«новгородке» \\x{2014} всадник", 1},
      {"topic 3 no-break space follows the title's colon", 3, "Победы\":\\x{00A0}", 1},
      {"topic 3 dates and figure in guillemets", 3, "«60».*«1941-1945».*«НИКТО НЕ ЗАБЫТ, НИЧТО НЕ ЗАБЫТО»", 1},
      {"topic 4 ends with the quoted 1945", 4, "\"1941\" и \"1945\"\\.\\z", 1},
      {"topic 4 quotes the inscription", 4, "\"55 ЛЕТ ВЕЛИКОЙ ПОБЕДЫ\"", 1},
      {"topic 5 names the cosmonaut", 5, "космонавта Е\\.С\\. Ормелина", 1},
      {"topic 5 signature and date in guillemets", 5, "«ОРМЕЛИН».*«12 АПРЕЛЯ 1961 ГОДА»\\.\\n\\z", 1},
      {"topic 6 sections in order", 6, "^Аверс: [^\\n]* Реверс: [^\\n]* Технические характеристики: [^\\n]*\\n", 1},
      {"topic 6 mintage after the lone LF", 6, "(?<!\\r)\\n Тираж: 1\\.000\\.000 шт \\z", 1},
      {"topic 6 diameter after an en dash", 6, "\\x{2013} 27,0 мм", 1},
      {"topic 6 series and coin titles joined by an en dash", 6, "«XXII [^»]*» \\x{2013} «[^»]*XXII[^»]*»", 1},
      {"topic 7 second paragraph is the two-rouble list", 7, "\\r\\n2 рубля: [^\\r\\n]*\\. 5 РУБЛЕЙ :\\r\\n", 1},
      {"topic 7 hyphen-minus signs", 7, "-", 24},
      {"topic 7 dashes before the ranks", 7, " - ", 15},
      {"topic 7 hyphens in compound words", 7, "[а-яА-Я]-[а-яА-Я]", 9},
      {"topic 7 emperor in the list", 7, ", император Александр I, ", 1},
      {"topic 7 arch in parentheses", 7, "\\(арка\\)\\. \\r\\n\\z", 1},
      {"topic 8 paragraph heads", 8, "^Аверс: [^\\r\\n]*\\r\\n Реверс: [^\\r\\n]*\\r\\nПримечание: ", 1},
      {"topic 8 names the author of the periodic table", 8, "Д\\.И\\. Менделеева", 1},
      {"topic 8 head of state by role", 8, "глава государства", 1},
      {"topic 9 third paragraph is the obverse", 9, "\\r\\nАверс: [^\\r\\n]*\\r\\n\\z", 1},
      {"topic 9 series title in straight quotes", 9, "\"Города Герои\"", 1},
      {"topic 10 no-break space between году and the bank", 10, "году\\x{00A0}[А-Я]", 1},
      {"topic 10 no-break space between РФ and the verb", 10, "РФ\\x{00A0}[а-я]", 1},
      {"topic 10 из, стали and с held together", 10, " из\\x{00A0}стали\\x{00A0}с ", 1},
      {"topic 10 last sentence after the lone LF", 10, "(?<!\\r)\\n[^\\n]*30 монет\\.\\z", 1},
  };
  for (const auto& r : rows) QTest::newRow(r.name) << r.topic << QString::fromUtf8(r.pattern) << r.matches;
}

void TextsTest::fixedPlaces() {
  QFETCH(int, topic);
  QFETCH(QString, pattern);
  QFETCH(int, matches);
  const QString label = QString::fromUtf8(QTest::currentDataTag());
  QString error;
  const QString text = readText(descriptionFile(topic), &error);
  RULE(label, error, error.isEmpty());
  // The dot also takes in line breaks, so a pattern may span paragraphs. "1534.*1917" runs
  // greedily from the first 1534 to the last 1917: its single match proves the order, not how
  // often the years occur.
  const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
  // An invalid pattern matches nothing and would let the rows that expect 0 pass.
  QVERIFY2(re.isValid(), qPrintable(re.errorString()));
  qsizetype found = 0;
  // The matches are counted without overlap; next() only moves the iterator on, and its result is
  // dropped.
  for (auto it = re.globalMatch(text); it.hasNext(); it.next()) ++found;
  if (matches < 0)
    RULE(label, QStringLiteral("no match of ") + pattern, found > 0);
  else
    RULE_EQ(label, QStringLiteral("matches of ") + pattern, found, qsizetype(matches));
}

void TextsTest::glossaryLines() {
  const QString label = QStringLiteral("glossary");
  QString error;
  const QString text = readText(QStringLiteral("glossary.txt"), &error);
  RULE(label, error, error.isEmpty());
  // 852 is 802 characters of line text plus 25 line breaks of 2 characters each.
  RULE_EQ(label, QStringLiteral("length"), text.size(), qsizetype(852));
  RULE(label, QStringLiteral("ends with CR LF"), text.endsWith(QStringLiteral("\r\n")));

  const QList<Paragraph> lines = paragraphs(text);
  // Keeps the index into kGlossaryLines within range in the loop below.
  RULE_EQ(label, QStringLiteral("lines"), lines.size(), kGlossaryLines.size());
  qsizetype lineText = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString which = QStringLiteral("line %1").arg(i + 1);
    RULE_EQ(label, which, lines[i].text, kGlossaryLines[i]);
    RULE_EQ(label, which + QStringLiteral(" line break"), lines[i].lineBreak, QStringLiteral("CRLF"));
    lineText += lines[i].text.size();
  }
  RULE_EQ(label, QStringLiteral("characters of line text"), lineText, qsizetype(802));
}

void TextsTest::advice() {
  const QString label = QStringLiteral("advice");
  QString error;
  const QString text = readText(QStringLiteral("advice.txt"), &error);
  RULE(label, error, error.isEmpty());
  RULE_EQ(label, QStringLiteral("length"), text.size(), qsizetype(107));
  RULE_EQ(label, QStringLiteral("text"), text, kAdvice);
  // From here on the text equals kAdvice, so these checks bind the constant too: if it and the
  // file are edited together, the result must still be one line without outer blanks. The messages
  // name the fault found, not the rule.
  RULE(label, QStringLiteral("holds a line break"), !text.contains(u'\r') && !text.contains(u'\n'));
  RULE(label, QStringLiteral("blank at an end"), !text.startsWith(u' ') && !text.endsWith(u' '));
  RULE(label, QStringLiteral("the button name stands in straight quotes after a blank"),
       text.contains(QStringLiteral("\" очистить\" !!!")));
}

void TextsTest::characterClasses_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("characterClass");
  QTest::addColumn<int>("count");
  // The counts for a file add up to its length: 852 for the glossary and 107 for the advice. A
  // changed text therefore needs its rows and its length check changed together.
  const struct {
    const char* file;
    const char* cls;
    int count;
  } rows[] = {
      {"glossary.txt", "Cyrillic", 620},
      {"glossary.txt", "digit", 24},
      {"glossary.txt", "blank", 109},
      {"glossary.txt", "full stop", 26},
      {"glossary.txt", "hyphen-minus", 14},
      {"glossary.txt", "comma", 7},
      {"glossary.txt", "opening parenthesis", 1},
      {"glossary.txt", "closing parenthesis", 1},
      {"glossary.txt", "CR", 25},
      {"glossary.txt", "LF", 25},
      {"advice.txt", "Cyrillic", 77},
      {"advice.txt", "blank", 22},
      {"advice.txt", "comma", 2},
      {"advice.txt", "colon", 1},
      {"advice.txt", "exclamation mark", 3},
      {"advice.txt", "straight quote", 2},
  };
  for (const auto& r : rows)
    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.file), QLatin1String(r.cls))))
        << QString::fromLatin1(r.file) << QString::fromLatin1(r.cls) << r.count;
}

void TextsTest::characterClasses() {
  QFETCH(QString, file);
  QFETCH(QString, characterClass);
  QFETCH(int, count);
  QString error;
  const QString text = readText(file, &error);
  RULE(file, error, error.isEmpty());
  QMap<QString, qsizetype> counts;
  // The fetched variable hides the function of the same name, hence the leading colons; a name in
  // the anonymous namespace can be reached that way. A class met for the first time starts from 0.
  for (const QChar c : text) ++counts[::characterClass(c)];
  // A class that does not occur has no entry in the map, and value() then gives 0.
  RULE_EQ(file, characterClass, counts.value(characterClass), qsizetype(count));

  // Every character falls in a listed class; the classes a file lacks are then counted as none.
  qsizetype listed = 0;
  // These names must equal those of characterClass() letter for letter; a misspelt one would leave
  // its characters uncounted and show up as a difference below.
  for (const QString& cls :
       {QStringLiteral("Cyrillic"), QStringLiteral("digit"), QStringLiteral("blank"), QStringLiteral("full stop"),
        QStringLiteral("hyphen-minus"), QStringLiteral("comma"), QStringLiteral("opening parenthesis"),
        QStringLiteral("closing parenthesis"), QStringLiteral("colon"), QStringLiteral("exclamation mark"),
        QStringLiteral("straight quote"), QStringLiteral("CR"), QStringLiteral("LF")})
    listed += counts.value(cls);
  // One en dash in the glossary would make this 1, as it is counted under a name that is not in
  // the list.
  RULE_EQ(file, QStringLiteral("characters outside the listed classes"), text.size() - listed, qsizetype(0));
  // The Cyrillic class counts ё with the other letters, so swapping it for е would leave the
  // counts above unchanged.
  if (file == QLatin1String("glossary.txt")) RULE_EQ(file, QStringLiteral("ё"), text.count(u'ё'), qsizetype(2));
  RULE(file, QStringLiteral("capital Ё"), !text.contains(u'Ё'));
}

// Runs on a QCoreApplication, so no display is needed. The include after it brings in the
// meta-object code, which a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"
