#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include "../fuzz/Fuzz_Acis.hxx"

#include <SatControl_Reader.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom_Plane.hxx>
#include <Interface_Check.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

using namespace AcisTest;

namespace
{
  //! A SAT 700 file of theRecords (one per line, without numbers) whose
  //! first theNbRoots records are roots, in model unit theUnit.
  std::string satFile(const std::vector<std::string>& theRecords, int theNbRoots, const char* theUnit = "1")
  {
    std::string aText = "700 0 " + std::to_string(theNbRoots) + " 0\n";
    aText += "@4 Test @6 ACIS 7 @24 Wed Dec 16 20:00:00 2026\n";
    aText += std::string(theUnit) + " 9.9999999999999995e-007 1e-010\n";
    for (const std::string& aRecord : theRecords)
      aText += aRecord + "\n";
    return aText + "End-of-ACIS-data\n";
  }

  //! A body of one lump, one shell, one face on a sphere of radius theRadius
  //! centred at theX, as records from theFirst on; theTransform is the
  //! transform pointer of the body.
  std::vector<std::string> sphereBody(int theFirst, const std::string& theTransform, double theX, double theRadius)
  {
    const auto ref = [theFirst](int theOffset) { return "$" + std::to_string(theFirst + theOffset); };
    return {
      "body $-1 -1 $-1 " + ref(1) + " $-1 " + theTransform + " #",
      "lump $-1 -1 $-1 $-1 " + ref(2) + " " + ref(0) + " #",
      "shell $-1 -1 $-1 $-1 $-1 " + ref(3) + " $-1 " + ref(1) + " #",
      "face $-1 -1 $-1 $-1 $-1 " + ref(2) + " $-1 " + ref(4) + " forward single #",
      "sphere-surface $-1 -1 $-1 " + std::to_string(theX) + " 0 0 " + std::to_string(theRadius)
        + " 1 0 0 0 0 1 forward_v I I I I #",
    };
  }

  struct ReadRoots
  {
    SatControl_Reader Reader;
    int NbRoots = 0;

    explicit ReadRoots(const std::string& theBytes)
    {
      std::istringstream aStream(theBytes);
      if (Reader.ReadStream(aStream) != IFSelect_RetDone)
        return;
      NbRoots = Reader.NbRootsForTransfer();
      Reader.TransferRoots();
    }

    bool HasFail(int theRoot)
    {
      const quorvane::handle<Transfer_Binder> aBinder =
        Reader.WS()->TransferReader()->TransientProcess()->Find(Reader.RootForTransfer(theRoot));
      return !aBinder.IsNull() && aBinder->Check()->HasFailed();
    }
  };
}

// Bodies take the file's unit, and so do loose surfaces and curves: a
// plane's root, a circle's radius and a straight's range (a length).
TEST(SatControl_Reader, FileUnitScalesBodiesAndLooseGeometry)
{
  const struct
  {
    const char* Unit;
    double Factor;
  } THE_ROWS[] = { { "1", 1.0 }, { "25.4", 25.4 }, { "0.001", 0.001 } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Unit);
    std::vector<std::string> aRecords = {
      "plane-surface $-1 -1 $-1 1 2 3 0 0 1 1 0 0 forward_v I I I I #",
      "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 2 0 0 1 I I #",
      "straight-curve $-1 -1 $-1 0 0 0 1 0 0 F 0 F 2 #",
    };
    const std::vector<std::string> aBody = sphereBody(3, "$-1", 0.0, 1.0);
    aRecords.insert(aRecords.end(), aBody.begin(), aBody.end());
    ReadRoots aRead(satFile(aRecords, 3, aRow.Unit));
    ASSERT_EQ(4, aRead.NbRoots);
    ASSERT_EQ(4, aRead.Reader.NbShapes());

    const TopoDS_Face aFace = TopoDS::Face(aRead.Reader.Shape(1));
    const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(aFace));
    ASSERT_FALSE(aPlane.IsNull());
    EXPECT_LT(aPlane->Location().Distance(gp_Pnt(1.0, 2.0, 3.0).XYZ() * aRow.Factor), 1e-9 * aRow.Factor);

    const double aCircle = GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(TopoDS::Edge(aRead.Reader.Shape(2))));
    EXPECT_NEAR(2.0 * M_PI * 2.0 * aRow.Factor, aCircle, 1e-7 * aRow.Factor);
    const double aSegment = GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(TopoDS::Edge(aRead.Reader.Shape(3))));
    EXPECT_NEAR(2.0 * aRow.Factor, aSegment, 1e-9 * aRow.Factor);

    const double aCube = aRow.Factor * aRow.Factor * aRow.Factor;
    EXPECT_NEAR(4.0 / 3.0 * M_PI * aCube, Measure(aRead.Reader.Shape(4)).Volume, 1e-7 * aCube);
  }
}

// A body whose transform cannot place it fails alone: the fail is on that
// body, the other body of the file is read, and a sound transform with a
// scale moves and scales its body.
TEST(SatControl_Reader, BadTransformFailsItsBodyOnly)
{
  const struct
  {
    const char* Name;
    const char* Transform;
    bool IsFailed;
    double Volume; // of the transformed unit sphere
    double X;      // where its centre goes
  } THE_ROWS[] = {
    { "singular", "0 0 0 0 0 0 0 0 0 5 0 0 1", true, 0.0, 0.0 },
    { "almost orthogonal", "1 0.0004 0 0 1 0 0 0 1 5 0 0 1", true, 0.0, 0.0 },
    { "turn and scale", "0 1 0 -1 0 0 0 0 1 5 0 0 2", false, 8.0 * 4.0 / 3.0 * M_PI, 5.0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    std::vector<std::string> aRecords = sphereBody(0, "$5", 0.0, 1.0);
    aRecords.push_back(std::string("transform $-1 -1 ") + aRow.Transform + " rotate no_reflect no_shear #");
    const std::vector<std::string> aGood = sphereBody(6, "$-1", 20.0, 2.0);
    aRecords.insert(aRecords.end(), aGood.begin(), aGood.end());
    ReadRoots aRead(satFile(aRecords, 0));
    ASSERT_EQ(2, aRead.NbRoots);
    EXPECT_EQ(aRow.IsFailed, aRead.HasFail(1));
    EXPECT_FALSE(aRead.HasFail(2));
    ASSERT_EQ(aRow.IsFailed ? 1 : 2, aRead.Reader.NbShapes());
    const TopoDS_Shape aLast = aRead.Reader.Shape(aRead.Reader.NbShapes());
    EXPECT_NEAR(4.0 / 3.0 * M_PI * 8.0, Measure(aLast).Volume, 1e-7);
    if (aRow.IsFailed)
      continue;
    const TopoDS_Shape aMoved = aRead.Reader.Shape(1);
    EXPECT_NEAR(aRow.Volume, Measure(aMoved).Volume, 1e-7);
    EXPECT_TRUE(BRepCheck_Analyzer(aMoved).IsValid());
  }
}

// A subshell that holds itself is walked once: its face is read, the loop
// is a fail on the subshell, and nothing recurses without bound.
TEST(SatControl_Reader, SubshellHoldingItselfIsCut)
{
  const std::vector<std::string> aRecords = {
    "body $-1 -1 $-1 $1 $-1 $-1 #",
    "lump $-1 -1 $-1 $-1 $2 $0 #",
    "shell $-1 -1 $-1 $-1 $3 $-1 $-1 $1 #",
    "subshell $-1 -1 $-1 $2 $-1 $3 $4 $-1 #",
    "face $-1 -1 $-1 $-1 $-1 $-1 $3 $5 forward single #",
    "sphere-surface $-1 -1 $-1 0 0 0 1 1 0 0 0 0 1 forward_v I I I I #",
  };
  ReadRoots aRead(satFile(aRecords, 0));
  ASSERT_EQ(1, aRead.Reader.NbShapes());
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aRead.Reader.Shape(1), TopAbs_FACE, aFaces);
  EXPECT_EQ(1, aFaces.Extent());
  EXPECT_NEAR(4.0 / 3.0 * M_PI, Measure(aRead.Reader.Shape(1)).Volume, 1e-7);
  const quorvane::handle<AcisEnt_AcisObject> aSubShell =
    quorvane::handle<AcisEnt_AcisObject>::DownCast(aRead.Reader.WS()->Model()->Value(4));
  ASSERT_FALSE(aSubShell.IsNull());
  EXPECT_EQ(AcisAbs_SubShell, aSubShell->ObjectType());
  const quorvane::handle<Transfer_Binder> aBinder = aRead.Reader.WS()->TransferReader()->TransientProcess()->Find(aSubShell);
  ASSERT_FALSE(aBinder.IsNull());
  EXPECT_TRUE(aBinder->Check()->HasFailed());
}

namespace
{
  bool transfers(const std::string& theBytes)
  {
    return Fuzz_Acis::Transfer(reinterpret_cast<const std::uint8_t*>(theBytes.data()), theBytes.size());
  }

  //! theText with its theIndex-th number (counting words that start with a
  //! digit or a minus sign) replaced by theWord; theText when it has fewer.
  std::string withNumber(const std::string& theText, int theIndex, const std::string& theWord)
  {
    int aSeen = 0;
    for (size_t aPos = 0; aPos < theText.size();)
    {
      const size_t aStart = theText.find_first_not_of(" \t\r\n", aPos);
      if (aStart == std::string::npos)
        break;
      const size_t anEnd = std::min(theText.find_first_of(" \t\r\n", aStart), theText.size());
      const char aFirst = theText[aStart];
      if ((std::isdigit(static_cast<unsigned char>(aFirst)) || aFirst == '-') && aSeen++ == theIndex)
        return theText.substr(0, aStart) + theWord + theText.substr(anEnd);
      aPos = anEnd;
    }
    return theText;
  }
}

// Every seed of the translation fuzz target, every cut of it, and copies
// whose numbers turn to zero or to a value that is no number one at a time
// (zero directions, radii and matrices, broken fields), transfer without a
// fault escaping a root and without null shapes.
namespace
{
  //! The files of the ACIS transfer corpus, listed when the tests are made.
  std::vector<std::string> transferCorpus()
  {
    std::vector<std::string> aNames;
    const std::filesystem::path aFolder = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "acis_transfer";
    std::error_code anError;
    for (const auto& anEntry : std::filesystem::directory_iterator(aFolder, anError))
      aNames.push_back(anEntry.path().filename().string());
    std::sort(aNames.begin(), aNames.end());
    return aNames;
  }

  //! One test per corpus file, so that the files spread over entries.
  class SatControl_ReaderDamaged : public testing::TestWithParam<std::string>
  {
  };
} // namespace

TEST(SatControl_Reader, DamagedFilesCorpusIsThere)
{
  EXPECT_GE(transferCorpus().size(), 11u);
}

TEST_P(SatControl_ReaderDamaged, FailRootByRoot)
{
  const std::filesystem::path aPath = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "acis_transfer" / GetParam();
  const std::string aBytes = ReadFile(aPath.string());
  ASSERT_TRUE(transfers(aBytes));
  for (size_t aLength = 0; aLength < aBytes.size(); aLength += aBytes.size() / 23 + 1)
    ASSERT_TRUE(transfers(aBytes.substr(0, aLength))) << "cut at " << aLength;
  if (aPath.extension() != ".sat")
    return;
  for (int aNumber = 0; aNumber < 400; aNumber += 1 + aNumber / 40)
    for (const char* aWord : { "0", "1e400", "x" })
      ASSERT_TRUE(transfers(withNumber(aBytes, aNumber, aWord))) << "number " << aNumber << " made " << aWord;
}

INSTANTIATE_TEST_SUITE_P(Corpus, SatControl_ReaderDamaged, testing::ValuesIn(transferCorpus()),
                         [](const testing::TestParamInfo<std::string>& theInfo) {
                           std::string aName = theInfo.param;
                           for (char& aChar : aName)
                             if (!std::isalnum(static_cast<unsigned char>(aChar)))
                               aChar = '_';
                           return aName;
                         });
