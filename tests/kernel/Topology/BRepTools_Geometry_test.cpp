#include "BRepTools_TestShapes.hxx"

#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BinTools.hxx>
#include <BinTools_ShapeSet.hxx>

#include <sstream>

using namespace BRepTools_TestShapes;

namespace
{
  enum class Encoding
  {
    Text,
    Binary
  };

  std::string writeShape(const TopoDS_Shape& theShape, const Encoding theEncoding)
  {
    std::ostringstream aStream;
    const bool isWritten = theEncoding == Encoding::Text ? BRepTools::Write(theShape, aStream)
                                                         : BinTools::Write(theShape, aStream);
    EXPECT_TRUE(isWritten);
    return aStream.str();
  }

  bool readShape(const std::string& theData, const Encoding theEncoding, TopoDS_Shape& theShape)
  {
    return theEncoding == Encoding::Text ? BRepTools::Read(theShape, theData.data(), theData.size())
                                         : BinTools::Read(theShape, theData.data(), theData.size());
  }

  std::string encodingName(const testing::TestParamInfo<Encoding>& theInfo)
  {
    return theInfo.param == Encoding::Text ? "Text" : "Binary";
  }
}

class BRepToolsGeometry : public testing::TestWithParam<Encoding>
{
};

TEST_P(BRepToolsGeometry, EveryKindRoundTripsExactly)
{
  const TopoDS_Shape aShape = GeometryShape();
  FailCounter aMessages;
  const std::string aData = writeShape(aShape, GetParam());
  TopoDS_Shape aRead;
  ASSERT_TRUE(readShape(aData, GetParam(), aRead)) << aMessages.Last();
  Comparator aComparator;
  aComparator.Compare(aShape, aRead);
  // Every kind, with the shared line, the seam's two curves, the shared cylinder.
  EXPECT_EQ(EveryCurve().size() + 2, aComparator.NbCurves());
  EXPECT_EQ(EveryCurve2d().size() + 3, aComparator.NbCurves2d());
  EXPECT_EQ(EverySurface().size() + 3, aComparator.NbSurfaces());
  EXPECT_EQ(aData, writeShape(aRead, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Encodings, BRepToolsGeometry, testing::Values(Encoding::Text, Encoding::Binary), encodingName);
