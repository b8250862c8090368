#include <OSD_ThreadPool.hxx>
#include <StepData_Entity.hxx>
#include <StepData_StepReader.hxx>
#include <StepData_StepWriter.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_WorkLibrary.hxx>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace
{
  const std::string THE_HEAD = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('a part'),'2;1');\n"
                               "FILE_NAME('part.stp','2024-01-01T00:00:00',('Ann','Bo'),('Works'),'pre 1','sys 2','');\n"
                               "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\n";
  const std::string THE_TAIL = "END-ISO-10303-21;\n";

  std::string file(const std::string& theData)
  {
    return THE_HEAD + "DATA;\n" + theData + "ENDSEC;\n" + THE_TAIL;
  }

  struct Result
  {
    Standard_Integer Status = -1;
    quorvane::handle<StepData_StepModel> Model = new StepData_StepModel();
    quorvane::handle<Interface_Check> Check = new Interface_Check();

    std::string Fails() const
    {
      std::string aText;
      for (Standard_Integer aFail = 1; aFail <= Check->NbFails(); ++aFail)
        aText += std::string(Check->CFail(aFail)) + "\n";
      return aText;
    }
    std::string Warnings() const
    {
      std::string aText;
      for (Standard_Integer aWarning = 1; aWarning <= Check->NbWarnings(); ++aWarning)
        aText += std::string(Check->CWarning(aWarning)) + "\n";
      return aText;
    }
    quorvane::handle<StepData_Entity> Entity(const Standard_Integer theNumber) const
    {
      return quorvane::handle<StepData_Entity>::DownCast(Model->Value(theNumber));
    }
    const StepData_Field& Field(const Standard_Integer theNumber, const Standard_Integer theIndex) const
    {
      return Entity(theNumber)->PartValue(1).Fields.at(static_cast<size_t>(theIndex - 1));
    }
  };

  //! A stream reading a string in place: the texts of a megabyte are not
  //! copied once more for each read.
  class TextBuffer : public std::streambuf
  {
  public:
    explicit TextBuffer(const std::string& theText)
    {
      char* aBegin = const_cast<char*>(theText.data());
      setg(aBegin, aBegin, aBegin + theText.size());
    }
  };

  Result parse(const std::string& theText)
  {
    Result aResult;
    TextBuffer aBuffer(theText);
    std::istream aStream(&aBuffer);
    aResult.Status = StepData_StepReader::Read(aStream, aResult.Model, aResult.Check);
    return aResult;
  }

  std::string written(const quorvane::handle<StepData_StepModel>& theModel)
  {
    std::ostringstream aStream;
    EXPECT_TRUE(StepData_StepWriter::Write(theModel, aStream));
    return aStream.str();
  }

  // Fields equal: same kinds, same values bit for bit, references to
  // entities of the same number in their models.
  bool sameField(const StepData_Field& theLeft, const quorvane::handle<StepData_StepModel>& theLeftModel,
                 const StepData_Field& theRight, const quorvane::handle<StepData_StepModel>& theRightModel)
  {
    // An unresolved reference is written unset.
    if (theLeft.Kind() == StepData_ParamKind_Reference && theLeft.Entity().IsNull())
      return theRight.Kind() == StepData_ParamKind_Unset
          || (theRight.Kind() == StepData_ParamKind_Reference && theRight.Entity().IsNull());
    if (theLeft.Kind() != theRight.Kind())
      return false;
    switch (theLeft.Kind())
    {
      case StepData_ParamKind_Integer: return theLeft.Integer() == theRight.Integer();
      case StepData_ParamKind_Real:
      {
        const double aLeft = theLeft.Real();
        const double aRight = theRight.Real();
        return std::memcmp(&aLeft, &aRight, sizeof(double)) == 0;
      }
      case StepData_ParamKind_Reference:
        return theLeftModel->Number(theLeft.Entity()) == theRightModel->Number(theRight.Entity());
      case StepData_ParamKind_Text:
      case StepData_ParamKind_Enum:
      case StepData_ParamKind_Binary:
        return theLeft.Text() == theRight.Text();
      case StepData_ParamKind_Typed:
      case StepData_ParamKind_List:
      {
        if (theLeft.Kind() == StepData_ParamKind_Typed && theLeft.Text() != theRight.Text())
          return false;
        if (theLeft.NbItems() != theRight.NbItems())
          return false;
        for (Standard_Integer anItem = 1; anItem <= theLeft.NbItems(); ++anItem)
          if (!sameField(theLeft.Item(anItem), theLeftModel, theRight.Item(anItem), theRightModel))
            return false;
        return true;
      }
      default: return true;
    }
  }

  // Parts compared by type name: the writer puts complex parts in name order.
  void expectSameModels(const quorvane::handle<StepData_StepModel>& theLeft, const quorvane::handle<StepData_StepModel>& theRight)
  {
    ASSERT_EQ(theLeft->NbEntities(), theRight->NbEntities());
    for (Standard_Integer aNumber = 1; aNumber <= theLeft->NbEntities(); ++aNumber)
    {
      const auto aLeft = quorvane::handle<StepData_Entity>::DownCast(theLeft->Value(aNumber));
      const auto aRight = quorvane::handle<StepData_Entity>::DownCast(theRight->Value(aNumber));
      ASSERT_EQ(aLeft->NbParts(), aRight->NbParts()) << "#" << aNumber;
      for (Standard_Integer aPart = 1; aPart <= aLeft->NbParts(); ++aPart)
      {
        const StepData_Entity::Part& aLeftPart = aLeft->PartValue(aPart);
        const StepData_Entity::Part* aRightPart = aRight->FindPart(aLeftPart.Type.ToCString());
        ASSERT_NE(nullptr, aRightPart) << "#" << aNumber << " " << aLeftPart.Type;
        ASSERT_EQ(aLeftPart.Fields.size(), aRightPart->Fields.size()) << "#" << aNumber;
        for (size_t aField = 0; aField < aLeftPart.Fields.size(); ++aField)
          ASSERT_TRUE(sameField(aLeftPart.Fields[aField], theLeft, aRightPart->Fields[aField], theRight))
            << "#" << aNumber << " " << aLeftPart.Type << " field " << aField + 1;
      }
    }
  }

  std::map<std::string, int> countTypes(const quorvane::handle<StepData_StepModel>& theModel)
  {
    std::map<std::string, int> aCounts;
    for (Standard_Integer aNumber = 1; aNumber <= theModel->NbEntities(); ++aNumber)
    {
      const auto anEntity = quorvane::handle<StepData_Entity>::DownCast(theModel->Value(aNumber));
      for (Standard_Integer aPart = 1; aPart <= anEntity->NbParts(); ++aPart)
        ++aCounts[anEntity->PartValue(aPart).Type.ToCString()];
    }
    return aCounts;
  }
}

TEST(StepData_StepReader, ReadsEveryKindOfParameter)
{
  const Result aResult = parse(file("/* a comment */ #10 = B_SPLINE_THING ( 'name', 1.5E3, -2., +7, 1.E-400, .T., \"3F\", $, *,\n"
                                    "  LENGTH_MEASURE(2.5), ((1,2),(3)), #20, (#20,#10), .UNKNOWN., () );\n"
                                    "#20=(BOUNDED_CURVE() CURVE() GEOMETRIC_REPRESENTATION_ITEM() REPRESENTATION_ITEM('x'));\n"));
  ASSERT_EQ(0, aResult.Status) << aResult.Fails();
  ASSERT_EQ(0, aResult.Check->NbFails()) << aResult.Fails();
  ASSERT_EQ(2, aResult.Model->NbEntities());
  EXPECT_STREQ("B_SPLINE_THING", aResult.Entity(1)->Type().ToCString());
  EXPECT_EQ("name", std::string(aResult.Field(1, 1).Text().ToCString()));
  EXPECT_EQ(1500.0, aResult.Field(1, 2).Real());
  EXPECT_EQ(-2.0, aResult.Field(1, 3).Real());
  EXPECT_EQ(7, aResult.Field(1, 4).Integer());
  EXPECT_EQ(0.0, aResult.Field(1, 5).Real());
  EXPECT_EQ("T", std::string(aResult.Field(1, 6).Text().ToCString()));
  EXPECT_EQ(StepData_ParamKind_Binary, aResult.Field(1, 7).Kind());
  EXPECT_EQ(StepData_ParamKind_Unset, aResult.Field(1, 8).Kind());
  EXPECT_EQ(StepData_ParamKind_Derived, aResult.Field(1, 9).Kind());
  ASSERT_EQ(StepData_ParamKind_Typed, aResult.Field(1, 10).Kind());
  EXPECT_EQ("LENGTH_MEASURE", std::string(aResult.Field(1, 10).Text().ToCString()));
  EXPECT_EQ(2.5, aResult.Field(1, 10).Item(1).Real());
  ASSERT_EQ(2, aResult.Field(1, 11).NbItems());
  EXPECT_EQ(3, aResult.Field(1, 11).Item(2).Item(1).Integer());
  // A forward reference resolves to the instance defined after it.
  EXPECT_EQ(aResult.Entity(2), aResult.Field(1, 12).Entity());
  EXPECT_EQ(aResult.Entity(1), aResult.Field(1, 13).Item(2).Entity());
  EXPECT_EQ(0, aResult.Field(1, 15).NbItems());
  // Complex instance: its parts in file order, found by name.
  EXPECT_EQ(4, aResult.Entity(2)->NbParts());
  ASSERT_NE(nullptr, aResult.Entity(2)->FindPart("REPRESENTATION_ITEM"));
  EXPECT_EQ("x", std::string(aResult.Entity(2)->FindPart("REPRESENTATION_ITEM")->Fields[0].Text().ToCString()));
  // The header.
  const StepData_StepModel::Header& aHeader = aResult.Model->HeaderData();
  EXPECT_STREQ("part.stp", aHeader.Name->ToCString());
  EXPECT_EQ(2, aHeader.Author->Length());
  EXPECT_STREQ("Bo", aHeader.Author->Value(2)->ToCString());
  EXPECT_STREQ("sys 2", aHeader.OriginatingSystem->ToCString());
  EXPECT_STREQ("AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", aHeader.Schema->Value(1)->ToCString());
}

TEST(StepData_StepReader, DecodesStrings)
{
  struct Case { const char* Name; std::string Literal; std::string Text; };
  const Case aCases[] = {
    { "quote", "'it''s'", "it's" },
    { "backslash", "'a\\\\b'", "a\\b" },
    { "lone backslash of a path", "'C:\\dir'", "C:\\dir" },
    { "X2", "'caf\\X2\\00E9\\X0\\'", "caf\xC3\xA9" },
    { "X2 run", "'\\X2\\65E5672C\\X0\\'", "\xE6\x97\xA5\xE6\x9C\xAC" },
    { "X2 surrogate pair", "'\\X2\\D83DDE00\\X0\\'", "\xF0\x9F\x98\x80" },
    { "X4", "'\\X4\\0001F600\\X0\\'", "\xF0\x9F\x98\x80" },
    { "X", "'\\X\\E9'", "\xC3\xA9" },
    { "S in Latin-1", "'\\S\\i'", "\xC3\xA9" },
    { "S in Cyrillic page", "'\\PE\\\\S\\d'", "\xD1\x84" },
    { "over lines", "'ab\ncd\r\nef'", "abcdef" },
    { "raw 8-bit byte kept", "'\xE9t\xE9'", "\xE9t\xE9" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Result aResult = parse(file("#1=NAMED(" + aCase.Literal + ");\n"));
    ASSERT_EQ(0, aResult.Status);
    ASSERT_EQ(1, aResult.Model->NbEntities()) << aResult.Fails();
    EXPECT_EQ(aCase.Text, std::string(aResult.Field(1, 1).Text().ToCString()));
  }
}

TEST(StepData_StepReader, SkipsFaultyInstancesAndReadsTheRest)
{
  // Each row: instances with one fault among good ones; the good ones
  // (#1 and #3, or what the row names) are read, the fail names the bad one.
  struct Case { const char* Name; std::string Data; int NbRead; const char* Fail; };
  const std::string aDeep = std::string(65, '(') + "1" + std::string(65, ')');
  const std::string aDeepOk = std::string(63, '(') + "1" + std::string(63, ')');
  const Case aCases[] = {
    { "unterminated string", "#1=A(1);\n#2=B('no end);\n#3=C(3);\n#4=D(4);\n", 3, "#2:" },
    { "string swallowing the next one", "#1=A(1);\n#2=B('no end);\n#3=C('x');\n", 2, "#2:" },
    { "missing semicolon", "#1=A(1);\n#2=B(2)\n#3=C(3);\n", 2, "#2:" },
    { "duplicate id", "#1=A(1);\n#1=B(2);\n#3=C(3);\n", 2, "#1:" },
    { "non-finite real", "#1=A(1);\n#2=B(1.0E999);\n#3=C(3);\n", 2, "#2:" },
    { "integer overflow", "#1=A(1);\n#2=B(99999999999);\n#3=C(3);\n", 2, "#2:" },
    { "id overflow", "#1=A(1);\n#2=B(#99999999999999999999999);\n#3=C(3);\n", 2, "#2:" },
    { "nesting over 64", "#1=A(1);\n#2=B(" + aDeep + ");\n#3=C(3);\n", 2, "#2:" },
    { "bad X2 escape", "#1=A(1);\n#2=B('\\X2\\00G9\\X0\\');\n#3=C(3);\n", 2, "#2:" },
    { "unpaired surrogate", "#1=A(1);\n#2=B('\\X2\\D83D\\X0\\');\n#3=C(3);\n", 2, "#2:" },
    { "missing comma", "#1=A(1);\n#2=B(1 2);\n#3=C(3);\n", 2, "#2:" },
    { "no type name", "#1=A(1);\n#2=(1);\n#3=C(3);\n", 2, "#2:" },
    { "unresolved reference kept", "#1=A(1);\n#2=B(#7,(#1,#8));\n#3=C(3);\n", 3, "#2: #7" },
    { "63 deep is fine", "#1=A(" + aDeepOk + ");\n", 1, nullptr },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Result aResult = parse(file(aCase.Data));
    ASSERT_EQ(0, aResult.Status) << aResult.Fails();
    EXPECT_EQ(aCase.NbRead, aResult.Model->NbEntities()) << aResult.Fails();
    if (aCase.Fail == nullptr)
    {
      EXPECT_EQ(0, aResult.Check->NbFails()) << aResult.Fails();
      continue;
    }
    EXPECT_NE(std::string::npos, aResult.Fails().find(aCase.Fail)) << aResult.Fails();
  }
  // The unresolved references became null entities, the resolved one stays.
  const Result aResult = parse(file("#1=A(1);\n#2=B(#7,(#1,#8));\n"));
  EXPECT_TRUE(aResult.Field(2, 1).Entity().IsNull());
  EXPECT_EQ(aResult.Entity(1), aResult.Field(2, 2).Item(1).Entity());
  EXPECT_TRUE(aResult.Field(2, 2).Item(2).Entity().IsNull());
}

TEST(StepData_StepReader, ReferencesResolveWhateverTheIds)
{
  // Each row spreads the ids of 5,000 instances its own way; instance k
  // holds k and refers to instance (7k + 1) mod n, often before it comes.
  const int aCount = 5000;
  std::mt19937_64 aRandom(7);
  struct Case { const char* Name; std::function<std::uint64_t(int)> Id; };
  std::vector<std::uint64_t> aSparse;
  for (int anIndex = 0; anIndex < aCount; ++anIndex)
    aSparse.push_back((aRandom() >> 2) + static_cast<std::uint64_t>(anIndex) % 2); // below 2^62, in no order
  const Case aCases[] = {
    { "dense from 0", [](int k) { return std::uint64_t(k); } },
    { "descending", [aCount](int k) { return std::uint64_t(aCount - k) * 3; } },
    { "runs a million apart", [](int k) { return std::uint64_t(k % 50) * 1048576 + std::uint64_t(k / 50); } },
    { "sparse 62-bit", [&aSparse](int k) { return aSparse[static_cast<size_t>(k)]; } },
    { "largest ids", [](int k) { return (std::uint64_t(1) << 62) - 1 - std::uint64_t(k); } },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::string aData;
    for (int k = 0; k < aCount; ++k)
      aData += "#" + std::to_string(aCase.Id(k)) + "=P(" + std::to_string(k) + ",#" + std::to_string(aCase.Id((7 * k + 1) % aCount)) + ");\n";
    const Result aResult = parse(file(aData));
    ASSERT_EQ(0, aResult.Status);
    ASSERT_EQ(0, aResult.Check->NbFails()) << aResult.Fails();
    ASSERT_EQ(aCount, aResult.Model->NbEntities());
    for (int k = 0; k < aCount; ++k)
    {
      ASSERT_EQ(k, aResult.Field(k + 1, 1).Integer());
      const auto aTarget = quorvane::handle<StepData_Entity>::DownCast(aResult.Field(k + 1, 2).Entity());
      ASSERT_FALSE(aTarget.IsNull()) << k;
      ASSERT_EQ((7 * k + 1) % aCount, aTarget->PartValue(1).Fields[0].Integer()) << k;
    }
  }
  // One more than the largest id is a fault on the instances naming it.
  const Result aTooLarge = parse(file("#1=A(1);\n#4611686018427387904=B(2);\n#3=C(#4611686018427387904);\n#4=D(4);\n"));
  EXPECT_EQ(2, aTooLarge.Model->NbEntities());
  EXPECT_EQ(2, aTooLarge.Check->NbFails()) << aTooLarge.Fails();
  EXPECT_NE(std::string::npos, aTooLarge.Fails().find("id too large")) << aTooLarge.Fails();
}

TEST(StepData_StepReader, TokensStraddlingTwoReadsReadAsInOne)
{
  // Each row's text is placed so that a read of the stream ends at each of
  // its bytes in turn; the model and the fails must be those of the text
  // read at once.
  struct Case { const char* Name; std::string Text; };
  const Case aCases[] = {
    { "numbers, names, references", "#1=CARTESIAN_POINT_WITH_A_LONG_NAME('',(-1.5E-3,+25,0.,1.E-400),#2,.UNSPECIFIED.);\n" },
    { "strings, binaries, typed", "#1=A('it''s \\X2\\00E9\\X0\\',\"0FF\",LENGTH_MEASURE(2.5),$,*);\n" },
    { "string over lines", "#1=A('one\ntwo\r\nthree');\n" },
    { "comment and complex instance", "#1=(B(/* c */1) C('x'));\n" },
    { "unterminated string over lines", "#1=A('no end);\n#3=C('x');\n#4=D(4);\n" },
    { "integer overflow", "#1=A(99999999999);\n" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aTail = "#2=B(1);\n";
    const Result anAtOnce = parse(file(aCase.Text + aTail));
    ASSERT_EQ(0, anAtOnce.Status) << anAtOnce.Fails();
    const std::string aStart = THE_HEAD + "DATA;\n";
    std::string aSplitText;
    for (size_t aShift = 1; aShift <= aCase.Text.size(); ++aShift)
    {
      SCOPED_TRACE("read ends " + std::to_string(aShift) + " bytes before the end of the text");
      // A comment fills the bytes up to the text.
      const size_t aFill = StepData_StepReader::THE_BLOCK_SIZE - aShift - aStart.size() - 5;
      // Made in one buffer kept from shift to shift: each text is a megabyte.
      aSplitText.assign(aStart);
      aSplitText.append("/*").append(aFill, 'x').append("*/\n").append(aCase.Text).append(aTail);
      aSplitText.append("ENDSEC;\n").append(THE_TAIL);
      const Result aSplit = parse(aSplitText);
      ASSERT_EQ(0, aSplit.Status) << aSplit.Fails();
      ASSERT_EQ(anAtOnce.Check->NbFails(), aSplit.Check->NbFails()) << aSplit.Fails();
      expectSameModels(anAtOnce.Model, aSplit.Model);
    }
  }
}

TEST(StepData_StepReader, AnyBlockSizeReadsTheSame)
{
  // Read in blocks of a few bytes, every token straddles reads: the status,
  // the fails (byte offsets included) and the model written must be those
  // of one read.
  std::ifstream aSample(std::string(ZELVORA_SAMPLES) + "/step/nist_ftc_11_asme1_rb.stp", std::ios::binary);
  struct Case { const char* Name; std::string Text; Standard_Integer Status; };
  const Case aCases[] = {
    { "real file", std::string((std::istreambuf_iterator<char>(aSample)), std::istreambuf_iterator<char>()), 0 },
    { "every kind of parameter", file("/* c */ #10 = B_THING ( 'n''m', 1.5E3, -2., +7, 1.E-400, .T., \"3F\", $, *,\n"
                                      "  LENGTH_MEASURE(2.5), ((1,2),(3)), #20, (#20,#10), () );\n"
                                      "#20=(CURVE() REPRESENTATION_ITEM('\\X2\\00E9\\X0\\ over\r\nlines'));\n"), 0 },
    { "faults in instances", file("#1=A('no end);\n#3=C('x');\n#4=D(99999999999,1.0E999);\n#5=E(#6,#99999999999999999999);\n"
                                  "#5=F(1);\n#7=G(1 2);\n#8=H(#9)\n#10=I(2);\n"), 0 },
    { "bad escape", file("#1=C('v\\X\\G1');\n#2=D('\\X2\\00E9\\X0\\');\n"), 0 },
    { "truncated in a string", THE_HEAD + "DATA;\n#1=A(1);\n#2=B('abc", 1 },
    { "unclosed comment", THE_HEAD + "DATA;\n/* #1=A(1);\n", 1 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Result anAtOnce = parse(aCase.Text);
    ASSERT_EQ(aCase.Status, anAtOnce.Status) << anAtOnce.Fails();
    ASSERT_GT(anAtOnce.Status == 0 ? anAtOnce.Model->NbEntities() : 1, 0);
    const std::string aWritten = anAtOnce.Status == 0 ? written(anAtOnce.Model) : std::string();
    for (const size_t aBlock : { 1, 2, 3, 7, 64 })
    {
      SCOPED_TRACE("blocks of " + std::to_string(aBlock));
      Result aSmall;
      std::istringstream aStream(aCase.Text);
      aSmall.Status = StepData_StepReader::Read(aStream, aSmall.Model, aSmall.Check, aBlock);
      ASSERT_EQ(anAtOnce.Status, aSmall.Status) << aSmall.Fails();
      ASSERT_EQ(anAtOnce.Fails(), aSmall.Fails());
      if (anAtOnce.Status == 0)
      {
        EXPECT_EQ(aWritten, written(aSmall.Model));
      }
    }
  }
}

TEST(StepData_StepReader, StreamsThatTellTheirSizeReadAsThoseThatCannot)
{
  // A stream that tells its size has the id table sized to it up front;
  // one that cannot (a pipe) grows it. The instances of a file may be far
  // more or far fewer than its size suggests, and a stream may start in the
  // middle of its bytes: the model and the fails must be the same each way.
  std::ifstream aSample(std::string(ZELVORA_SAMPLES) + "/step/nist_ftc_11_asme1_rb.stp", std::ios::binary);
  std::string aTiny;
  for (int k = 1; k <= 20000; ++k)
    aTiny += "#" + std::to_string(k) + "=A(#" + std::to_string(k % 20000 + 1) + ");";
  struct Case { const char* Name; std::string Text; };
  const Case aCases[] = {
    { "real file", std::string((std::istreambuf_iterator<char>(aSample)), std::istreambuf_iterator<char>()) },
    { "tiny instances, one line", file(aTiny + "\n") },
    { "one instance in a large comment", file("/*" + std::string(1 << 20, 'x') + "*/\n#1=A(1,#2);\n#2=B('x');\n") },
    { "faults", file("#1=A('no end);\n#3=C('x');\n#4=D(#5);\n#4=E(1);\n") },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Result anUnsized = parse(aCase.Text);
    ASSERT_EQ(0, anUnsized.Status) << anUnsized.Fails();
    const std::string aWritten = written(anUnsized.Model);

    Result aSized;
    std::istringstream aStream(aCase.Text);
    aSized.Status = StepData_StepReader::Read(aStream, aSized.Model, aSized.Check);
    ASSERT_EQ(0, aSized.Status) << aSized.Fails();
    EXPECT_EQ(anUnsized.Fails(), aSized.Fails());
    EXPECT_EQ(aWritten, written(aSized.Model));

    // Bytes before the file, already taken by the caller: the read starts
    // where the stream stands, its offsets counted from there.
    Result aLater;
    std::istringstream aPrefixed("leading bytes\n" + aCase.Text);
    std::string aLine;
    std::getline(aPrefixed, aLine);
    aLater.Status = StepData_StepReader::Read(aPrefixed, aLater.Model, aLater.Check);
    ASSERT_EQ(0, aLater.Status) << aLater.Fails();
    EXPECT_EQ(anUnsized.Fails(), aLater.Fails());
    EXPECT_EQ(aWritten, written(aLater.Model));
  }
}

TEST(StepData_StepReader, RefusesFilesThatAreNoStepFilesNamingTheOffset)
{
  struct Case { const char* Name; std::string Text; std::string Fail; };
  const std::string aComplete = file("#1=A(1);\n");
  const Case aCases[] = {
    { "empty", "", "byte 0:" },
    { "not STEP", "solid cube\nfacet normal 0 0 1\n", "byte 0:" },
    { "no DATA section", THE_HEAD + THE_TAIL, "no DATA section" },
    { "truncated in an instance", aComplete.substr(0, aComplete.find("#1=A(1") + 5), "byte " },
    { "truncated after ENDSEC", aComplete.substr(0, aComplete.rfind("END-ISO")), "END-ISO-10303-21" },
    { "binary bytes", THE_HEAD + "DATA;\n#1=A(1);\n\x01\x02\x03", "byte " + std::to_string(THE_HEAD.size() + 15) },
    { "comment never closed", THE_HEAD + "DATA;\n/* #1=A(1);\n", "comment" },
    { "string to the end of file", THE_HEAD + "DATA;\n#1=A('abc", "string" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Result aResult = parse(aCase.Text);
    EXPECT_EQ(1, aResult.Status);
    ASSERT_GE(aResult.Check->NbFails(), 1);
    EXPECT_NE(std::string::npos, aResult.Fails().find(aCase.Fail)) << aResult.Fails();
  }
}

TEST(StepData_StepWriter, RealsAreShortestAndExact)
{
  const struct { double Value; const char* Text; } aCases[] = {
    { 1.0, "1." }, { -2.5, "-2.5" }, { 0.1, "0.1" }, { 1e20, "1.E+20" }, { 1.5e-7, "1.5E-07" },
    { -0.0, "-0." }, { 123456789012345678.0, "123456789012345680." }, { 1.25e-300, "1.25E-300" },
  };
  for (const auto& aCase : aCases)
    EXPECT_STREQ(aCase.Text, StepData_StepWriter::RealText(aCase.Value).ToCString());
  EXPECT_TRUE(StepData_StepWriter::RealText(std::numeric_limits<double>::infinity()).IsEmpty());
  EXPECT_TRUE(StepData_StepWriter::RealText(std::numeric_limits<double>::quiet_NaN()).IsEmpty());

  // Any double written and read back is the same double.
  std::mt19937_64 aRandom(7);
  std::string aData;
  std::vector<double> aValues = { 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.30000000000000004 };
  for (int anIndex = 0; anIndex < 2000; ++anIndex)
  {
    double aValue = 0.0;
    do
    {
      const std::uint64_t aBits = aRandom();
      std::memcpy(&aValue, &aBits, sizeof(aValue));
    } while (!std::isfinite(aValue));
    aValues.push_back(aValue);
  }
  for (size_t anIndex = 0; anIndex < aValues.size(); ++anIndex)
    aData += "#" + std::to_string(anIndex + 1) + "=R(" + StepData_StepWriter::RealText(aValues[anIndex]).ToCString() + ");\n";
  const Result aResult = parse(file(aData));
  ASSERT_EQ(static_cast<Standard_Integer>(aValues.size()), aResult.Model->NbEntities()) << aResult.Fails();
  for (size_t anIndex = 0; anIndex < aValues.size(); ++anIndex)
  {
    const double aRead = aResult.Field(static_cast<Standard_Integer>(anIndex) + 1, 1).Real();
    EXPECT_EQ(0, std::memcmp(&aRead, &aValues[anIndex], sizeof(double))) << aValues[anIndex];
  }
}

TEST(StepData_StepWriter, TextsAreEscapedToAsciiAndReadBack)
{
  const std::string aTexts[] = { "it's", "a\\b", "caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC and \xF0\x9F\x98\x80", "tab\there",
                                 "raw \xE9 byte" };
  for (const std::string& aText : aTexts)
  {
    const TCollection_AsciiString aLiteral = StepData_StepWriter::StringText(aText.c_str());
    for (const char* aChar = aLiteral.ToCString(); *aChar != '\0'; ++aChar)
      ASSERT_TRUE(*aChar >= 0x20 && *aChar < 0x7F) << aLiteral;
    const Result aResult = parse(file(std::string("#1=T(") + aLiteral.ToCString() + ");\n"));
    ASSERT_EQ(1, aResult.Model->NbEntities()) << aResult.Fails();
    // A byte that is no UTF-8 comes back as the Latin-1 character it stood for.
    const std::string anExpected = aText == "raw \xE9 byte" ? "raw \xC3\xA9 byte" : aText;
    EXPECT_EQ(anExpected, std::string(aResult.Field(1, 1).Text().ToCString()));
  }
}

TEST(StepData_StepWriter, RefusesReferencesOutOfTheModel)
{
  const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
  const quorvane::handle<StepData_Entity> anOutside = new StepData_Entity();
  anOutside->AddPart("POINT");
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  anEntity->AddPart("LINE").Fields.emplace_back();
  anEntity->ChangePart(1).Fields.back().SetEntity(anOutside);
  aModel->AddEntity(anEntity);
  std::ostringstream aStream;
  EXPECT_FALSE(StepData_StepWriter::Write(aModel, aStream));
}

TEST(StepData_StepReader, RealFilesKeepTheirCountsThroughWriting)
{
  // Instance counts of the files (their MANIFEST rows).
  struct Case { const char* Path; const char* Schema; int Faces; int Usages; int Colours; int Products; };
  const Case aCases[] = {
    { "ATS1-out.stp", "AP209_MULTIDISCIPLINARY_ANALYSIS_AND_DESIGN_MIM_LF", 0, 0, 0, 1 },
    { "base_interface_AP203.STEP", "CONFIG_CONTROL_DESIGN", 30, 0, 0, 1 },
    { "base_interface_AP214.STEP", "AUTOMOTIVE_DESIGN", 30, 0, 2, 1 },
    { "dm1-id-214.stp", "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", 24, 7, 3, 7 },
    { "io1-cm-214.stp", "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", 29, 0, 6, 1 },
    { "nist_ctc_01_asme1_ap203.stp", "AP203_CONFIGURATION_CONTROLLED_3D_DESIGN_OF_MECHANICAL_PARTS_AND_ASSEMBLIES_MIM_LF  { 1 0 10303 403 3 1 4}", 139, 0, 4, 1 },
    { "nist_ctc_01_asme1_ap242-e1.stp", "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 1 1 4 }", 117, 0, 3, 1 },
    { "nist_ctc_02_asme1_ap242-e2.stp", "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 3 1 4 }", 637, 0, 4, 1 },
    { "nist_ctc_03_asme1_ap242-e2.stp", "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 3 1 4 }", 120, 0, 3, 1 },
    { "nist_ctc_05_asme1_rd.stp", "AP203_CONFIGURATION_CONTROLLED_3D_DESIGN_OF_MECHANICAL_PARTS_AND_ASSEMBLIES_MIM_LF { 1 0 10303 403 2 1 2 }", 209, 0, 12, 1 },
    { "nist_ftc_07_asme1_rd.stp", "CONFIG_CONTROL_DESIGN", 269, 0, 1, 1 },
    { "nist_ftc_10_asme1_ap242-e2.stp", "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 3 1 4 }", 282, 0, 2, 2 },
    { "nist_ftc_11_asme1_rb.stp", "CONFIG_CONTROL_DESIGN", 6, 0, 1, 1 },
    { "s1-c5-214/FOOT.stp", "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", 0, 2, 0, 3 },
    { "s1-c5-214/MAINBODY_BACK.stp", "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", 31, 0, 0, 1 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Path);
    const std::string aPath = std::string(ZELVORA_SAMPLES) + "/step/" + aCase.Path;
    const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    ASSERT_EQ(0, StepData_StepReader::ReadFile(aPath.c_str(), aModel, aCheck));
    EXPECT_EQ(0, aCheck->NbFails()) << aCheck->CFail(1);
    EXPECT_STREQ(aCase.Schema, aModel->HeaderData().Schema->Value(1)->ToCString());

    // Counted on the model read, then again on the bytes written from it.
    const std::string aText = written(aModel);
    const Result aBack = parse(aText);
    ASSERT_EQ(0, aBack.Status);
    for (const quorvane::handle<StepData_StepModel>& aCounted : { aModel, aBack.Model })
    {
      std::map<std::string, int> aCounts = countTypes(aCounted);
      EXPECT_EQ(aCase.Faces, aCounts["ADVANCED_FACE"]);
      EXPECT_EQ(aCase.Usages, aCounts["NEXT_ASSEMBLY_USAGE_OCCURRENCE"]);
      EXPECT_EQ(aCase.Colours, aCounts["COLOUR_RGB"]);
      EXPECT_EQ(aCase.Products, aCounts["PRODUCT"]);
    }
    expectSameModels(aModel, aBack.Model);
    // Writing what was read back gives the same bytes.
    EXPECT_EQ(aText, written(aBack.Model));
  }
}

TEST(StepData_StepReader, BrokenFilesOfTheCorpus)
{
  // Each broken file is refused with a fail, or read with a fail on what was
  // wrong, the same fails whatever the size of the reads; what was read
  // writes and reads back whole.
  const std::filesystem::path aDir = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "step_p21";
  int aNbFiles = 0;
  for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator(aDir))
  {
    ++aNbFiles;
    SCOPED_TRACE(anEntry.path().filename().string());
    const quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    const Standard_Integer aStatus = StepData_StepReader::ReadFile(anEntry.path().string().c_str(), aModel, aCheck);
    for (const size_t aBlock : { 1, 3 })
    {
      std::ifstream aStream(anEntry.path(), std::ios::binary);
      Result aSmall;
      EXPECT_EQ(aStatus, StepData_StepReader::Read(aStream, aSmall.Model, aSmall.Check, aBlock));
      for (Standard_Integer aFail = 1; aFail <= aCheck->NbFails(); ++aFail)
        EXPECT_STREQ(aCheck->CFail(aFail), aFail <= aSmall.Check->NbFails() ? aSmall.Check->CFail(aFail) : "")
          << "blocks of " << aBlock;
      EXPECT_EQ(aCheck->NbFails(), aSmall.Check->NbFails()) << "blocks of " << aBlock;
    }
    if (anEntry.path().filename() == "self_reference.stp")
    {
      EXPECT_EQ(0, aStatus);
      EXPECT_EQ(0, aCheck->NbFails());
    }
    else
    {
      EXPECT_GE(aCheck->NbFails(), 1);
    }
    if (aStatus != 0)
      continue;
    const std::string aText = written(aModel);
    const Result aBack = parse(aText);
    EXPECT_EQ(0, aBack.Check->NbFails()) << aBack.Fails();
    expectSameModels(aModel, aBack.Model);
    EXPECT_EQ(aText, written(aBack.Model));
  }
  EXPECT_GT(aNbFiles, 0);
}

TEST(StepData_StepModel, CircularReferencesDieWithTheModel)
{
  quorvane::handle<StepData_Entity> aFirst;
  {
    const Result aResult = parse(file("#1=A(#2,(#1));\n#2=B(#1);\n"));
    ASSERT_EQ(2, aResult.Model->NbEntities()) << aResult.Fails();
    aFirst = aResult.Entity(1);
    EXPECT_EQ(aResult.Entity(2), aFirst->PartValue(1).Fields[0].Entity());
  }
  // Only this handle holds the entity now: the cycle through #2 is gone.
  EXPECT_EQ(1, aFirst->GetRefCount());
  EXPECT_EQ(0, aFirst->NbParts());
}

TEST(StepData_WorkLibrary, ReadsIntoAModelAndWritesItsFile)
{
  const quorvane::handle<StepData_WorkLibrary> aLibrary = new StepData_WorkLibrary();
  const quorvane::handle<StepData_Protocol> aProtocol = new StepData_Protocol();
  quorvane::handle<Interface_InterfaceModel> aModel;
  const std::string aSample = std::string(ZELVORA_SAMPLES) + "/step/nist_ftc_11_asme1_rb.stp";
  ASSERT_EQ(0, aLibrary->ReadFile(aSample.c_str(), aModel, aProtocol));
  const quorvane::handle<StepData_StepModel> aStepModel = quorvane::handle<StepData_StepModel>::DownCast(aModel);
  ASSERT_FALSE(aStepModel.IsNull());
  EXPECT_TRUE(aProtocol->IsSuitableModel(aModel));

  // A file that is no STEP file gives no model, and its reason.
  const std::string aBroken = std::string(ZELVORA_TEST_DATA) + "/corpus/step_p21/no_data.stp";
  quorvane::handle<Interface_InterfaceModel> aNone;
  EXPECT_LT(aLibrary->ReadFile(aBroken.c_str(), aNone, aProtocol), 0);
  EXPECT_TRUE(aNone.IsNull());

  const std::string aPath = (std::filesystem::temp_directory_path() / "zelvora_worklibrary_test.stp").string();
  IFSelect_ContextWrite aContext(aModel, aProtocol, aPath.c_str());
  ASSERT_TRUE(aLibrary->WriteFile(aContext));
  const quorvane::handle<StepData_StepModel> aBack = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  EXPECT_EQ(0, StepData_StepReader::ReadFile(aPath.c_str(), aBack, aCheck));
  expectSameModels(aStepModel, aBack);
  std::filesystem::remove(aPath);

  // A folder cannot be written over: a fail, no success.
  IFSelect_ContextWrite aToFolder(aModel, aProtocol, std::filesystem::temp_directory_path().string().c_str());
  EXPECT_FALSE(aLibrary->WriteFile(aToFolder));

  // A model the writer refuses leaves the earlier file whole.
  {
    std::ofstream anEarlier(aPath, std::ios::binary);
    anEarlier << "earlier file";
  }
  const quorvane::handle<StepData_StepModel> aRefused = new StepData_StepModel();
  const quorvane::handle<StepData_Entity> anOutside = new StepData_Entity();
  anOutside->AddPart("POINT");
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  anEntity->AddPart("LINE").Fields.emplace_back();
  anEntity->ChangePart(1).Fields.back().SetEntity(anOutside);
  aRefused->AddEntity(anEntity);
  IFSelect_ContextWrite aRefusedContext(aRefused, aProtocol, aPath.c_str());
  EXPECT_FALSE(aLibrary->WriteFile(aRefusedContext));
  std::ifstream aKept(aPath, std::ios::binary);
  const std::string aText((std::istreambuf_iterator<char>(aKept)), std::istreambuf_iterator<char>());
  EXPECT_EQ("earlier file", aText);
  std::filesystem::remove(aPath);
}

namespace
{
  // Reads theText with its DATA section in theNbPieces pieces and in one
  // streaming pass: the status, the fails and warnings (their order and
  // byte offsets) and the models must be the same. The pieces joined.
  Standard_Integer expectSameInPieces(const std::string& theText, const Standard_Integer theNbPieces)
  {
    SCOPED_TRACE(std::to_string(theNbPieces) + " pieces");
    const Result aWhole = parse(theText);
    Result aPieces;
    Standard_Integer aNbJoined = -1;
    aPieces.Status = StepData_StepReader::ReadText(theText.data(), theText.size(), aPieces.Model, aPieces.Check, theNbPieces,
                                                   &aNbJoined);
    EXPECT_EQ(aWhole.Status, aPieces.Status);
    EXPECT_EQ(aWhole.Fails(), aPieces.Fails());
    EXPECT_EQ(aWhole.Warnings(), aPieces.Warnings());
    expectSameModels(aWhole.Model, aPieces.Model);
    return aNbJoined;
  }

  // theCount instances, each naming one far before or after it and holding
  // a string: references cross every cut.
  std::string crossReferences(const int theCount)
  {
    std::string aData;
    for (int k = 1; k <= theCount; ++k)
      aData += "#" + std::to_string(k) + "=P(" + std::to_string(k) + ",#" + std::to_string((7 * k + 3) % theCount + 1) + ",'s"
             + std::to_string(k) + "');\n";
    return aData;
  }
}

TEST(StepData_StepReader, PiecesOfRealFilesReadAsOnePass)
{
  // Real files cut in pieces at instance starts: every piece is read apart
  // and joined, and the model is the one pass's.
  for (const char* aName : { "nist_ctc_02_asme1_ap242-e2.stp", "nist_ftc_11_asme1_rb.stp", "s1-c5-214/FOOT.stp" })
  {
    SCOPED_TRACE(aName);
    std::ifstream aSample(std::string(ZELVORA_SAMPLES) + "/step/" + aName, std::ios::binary);
    const std::string aText((std::istreambuf_iterator<char>(aSample)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(aText.empty());
    for (const Standard_Integer aNbPieces : { 2, 3, 8 })
      EXPECT_EQ(aNbPieces, expectSameInPieces(aText, aNbPieces));
  }
}

TEST(StepData_StepReader, PiecesCutAnywhereReadAsOnePass)
{
  // Each row is read in 2 to 17 pieces, so the cuts fall on many bytes of
  // it: inside strings and comments that hold what looks like an instance
  // start, inside a very long instance, next to faults. Whatever piece does
  // not prove clean is read again in one pass from its start.
  std::string aLookalikes;
  std::string aComments;
  for (int k = 1; k <= 300; ++k)
  {
    const std::string anId = std::to_string(k);
    aLookalikes += "#" + anId + "=S('a;\n#" + std::to_string(k + 1000) + "=T(1);\n;#5=X(',#" + std::to_string(k % 300 + 1) + ");\n";
    aComments += "#" + anId + "=C(" + anId + ");\n/* ;\n#" + std::to_string(k + 1000) + "=D(#1); */\n";
  }
  std::string aLongList = "#150=L((";
  for (int k = 0; k < 20000; ++k)
    aLongList += (k == 0 ? "" : ",") + std::to_string(k) + ".5";
  aLongList += "));\n";
  const std::string aCross = crossReferences(400);
  // Its whole lines from byte theFrom on to byte theTo.
  const auto aLines = [&aCross](const size_t theFrom, const size_t theTo) {
    const size_t aBegin = theFrom == 0 ? 0 : aCross.rfind('\n', theFrom) + 1;
    return aCross.substr(aBegin, aCross.rfind('\n', theTo) + 1 - aBegin);
  };
  const std::string aLongHeader = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('" + std::string(20000, 'h')
                                + ";\n#1=A(1);'),'2;1');\nFILE_NAME('p','t',(''),(''),'','','');\nFILE_SCHEMA(('S'));\nENDSEC;\n";
  struct Case { const char* Name; std::string Text; bool IsAllJoined; };
  const Case aCases[] = {
    { "references across every cut", file(aCross), true },
    { "ids defined twice in other pieces", file(aCross + "#401=R(#3);\n" + aLines(0, 2000)), true },
    { "an id defined twice in one piece", file(aCross + "#402=Q(1);\n#402=Q(2);\n"), false },
    { "references to ids never defined", file(aCross + "#401=M(#9999,(#401,#8888));\n" + aCross), true },
    { "reference of the DATA section's parameters", THE_HEAD + "DATA(('d'),#7);\n" + aCross + "ENDSEC;\n" + THE_TAIL, true },
    { "strings holding instance starts", file(aLookalikes), false },
    { "comments holding instance starts", file(aComments), false },
    { "a very long instance", file(aLines(0, 3000) + aLongList + aLines(3000, 6000)), false },
    { "a long header", aLongHeader + "DATA;\n#1=A(#2);\n#2=B('x');\n#3=C(#1,#2);\nENDSEC;\n" + THE_TAIL, false },
    { "a single instance", file("#1=A(1,'x',(2.5,3.5));\n"), false },
    { "faults among instances", file(aLines(0, 4000) + "#900=A(1)\n#901=B('no end);\n#902=C(1.0E999);\n#=D(1);\n"
                                     + "#903=E(1 2);\nF(1);\n" + aLines(4000, 10000)), false },
    { "sections after DATA and a second DATA", THE_HEAD + "DATA;\n" + aLines(0, 5000) + "ENDSEC;\nOTHER_SECTION;\nX(1,#2);\nENDSEC;\nDATA;\n"
                                                + aLines(5000, 10000) + "ENDSEC;\n" + THE_TAIL, false },
    { "no ENDSEC", THE_HEAD + "DATA;\n" + aCross, false },
    { "nothing after DATA", THE_HEAD + "DATA;", false },
    { "instances without line breaks", file("#1=A(#3);#2=B('x;#4=');  #3=C(#2);\t#4=D(4);#5=E(#1,#5);"), false },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    for (Standard_Integer aNbPieces = 2; aNbPieces <= 17; ++aNbPieces)
    {
      const Standard_Integer aNbJoined = expectSameInPieces(aCase.Text, aNbPieces);
      if (aCase.IsAllJoined)
      {
        EXPECT_EQ(aNbPieces, aNbJoined);
      }
    }
  }
}

TEST(StepData_StepReader, TruncatedFilesReadInPiecesFailAsInOnePass)
{
  // A file cut short at every 41st byte: the same fatal fault at the same
  // offset, the same model of what was read before it.
  const std::string aText = file(crossReferences(150));
  for (size_t aLength = 0; aLength < aText.size(); aLength += 41)
    expectSameInPieces(aText.substr(0, aLength), 4);
}

TEST(StepData_StepReader, MappedFilesReadInPiecesOnThePool)
{
  // A file of several megabytes read from its path: mapped, cut into a
  // piece per thread of the pool, the pages read given back on the way.
  const std::string aText = file(crossReferences(150000));
  const std::string aPath = (std::filesystem::temp_directory_path() / "zelvora_pieces_test.stp").string();
  {
    std::ofstream aFile(aPath, std::ios::binary);
    aFile << aText;
  }
  const Result aWhole = parse(aText);
  ASSERT_EQ(0, aWhole.Status) << aWhole.Fails();
  // As many threads as the pool has, then a pool launching one thread
  // (the file read in one go).
  for (const Standard_Integer aNbThreads : { -1, 1 })
  {
    SCOPED_TRACE(aNbThreads);
    OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(aNbThreads);
    Result aMapped;
    aMapped.Status = StepData_StepReader::ReadFile(aPath.c_str(), aMapped.Model, aMapped.Check);
    EXPECT_EQ(0, aMapped.Status);
    EXPECT_EQ(aWhole.Fails(), aMapped.Fails());
    expectSameModels(aWhole.Model, aMapped.Model);
  }
  OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(-1);
  std::filesystem::remove(aPath);
}

TEST(StepData_StepReader, RealsReadAsTheirCorrectlyRoundedValue)
{
  // Short reals are read without from_chars: each must still be the double
  // nearest its text, bit for bit what from_chars gives, on the edges of
  // that shortcut (53-bit digits, powers of ten up to 22) and on random
  // texts of every length.
  std::vector<std::string> aTexts = { "0.", "-0.", "+0.5", "1.E22", "1.E23", "-1.E-22", "1.E-23", "9007199254740992.",
                                      "9007199254740993.", "-9007199254740995.", "123456789012345678.", "0.1234567890123456789",
                                      "1234567890123456789.E-5", "0.000000000000000000000000001", "4.9406564584124654E-324",
                                      "1.7976931348623157E308", "2.2250738585072014e-308", "1.5e+3", "100000000000000000000000.",
                                      "0.30000000000000004", "-254.000000000000", "7.E0" };
  std::mt19937_64 aRandom(11);
  for (int anIndex = 0; anIndex < 3000; ++anIndex)
  {
    std::string aText = aRandom() % 2 == 0 ? "-" : "";
    const int aNbDigits = 1 + static_cast<int>(aRandom() % 20);
    const int aPoint = 1 + static_cast<int>(aRandom() % static_cast<std::uint64_t>(aNbDigits)); // a digit before it
    for (int aDigit = 0; aDigit < aNbDigits; ++aDigit)
    {
      if (aDigit == aPoint)
        aText += '.';
      aText += static_cast<char>('0' + aRandom() % 10);
    }
    if (aPoint == aNbDigits)
      aText += '.';
    if (aRandom() % 2 == 0)
      aText += "E" + std::to_string(static_cast<int>(aRandom() % 61) - 30);
    aTexts.push_back(aText);
  }
  std::string aList;
  for (const std::string& aText : aTexts)
    aList += (aList.empty() ? "" : ",") + aText;
  const Result aResult = parse(file("#1=A((" + aList + "));\n"));
  ASSERT_EQ(0, aResult.Check->NbFails()) << aResult.Fails();
  const StepData_Field& aField = aResult.Field(1, 1);
  ASSERT_EQ(static_cast<Standard_Integer>(aTexts.size()), aField.NbItems());
  for (size_t anIndex = 0; anIndex < aTexts.size(); ++anIndex)
  {
    const std::string& aText = aTexts[anIndex];
    const char* aBegin = aText.data() + (aText[0] == '+' ? 1 : 0);
    double anExpected = 0.0;
    std::from_chars(aBegin, aText.data() + aText.size(), anExpected);
    const double aRead = aField.Item(static_cast<Standard_Integer>(anIndex) + 1).Real();
    EXPECT_EQ(0, std::memcmp(&anExpected, &aRead, sizeof(double))) << aText << " read as " << aRead;
  }
}
