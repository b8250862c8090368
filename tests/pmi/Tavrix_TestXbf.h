#pragma once
// Shape-mode output stored in an XBF document and read back: the read shape
// must serialise to the same bytes as the built one.
#include <BinTools.hxx>
#include <BinXCAFDrivers.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace Tavrix_TestXbf
{
  //! An application of the tests' own, so that the format defined on it stays local.
  class Application : public XCAFApp_Application
  {
  };

  inline std::string ShapeBytes(const TopoDS_Shape& theShape)
  {
    std::ostringstream aStream;
    EXPECT_TRUE(BinTools::Write(theShape, aStream));
    return aStream.str();
  }

  //! Stores theShape as the only shape of a new XBF document, reads the
  //! document back and expects the same shape.
  inline void ExpectSameAfterRoundTrip(const TopoDS_Shape& theShape)
  {
    ASSERT_FALSE(theShape.IsNull());
    quorvane::handle<XCAFApp_Application> anApp = new Application();
    BinXCAFDrivers::DefineFormat(anApp);
    quorvane::handle<TDocStd_Document> aDocument;
    anApp->NewDocument("BinXCAF", aDocument);
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(theShape, false);
    std::ostringstream anOut;
    TCollection_ExtendedString aMessage;
    ASSERT_EQ(PCDM_SS_OK, anApp->SaveAs(aDocument, anOut, aMessage)) << TCollection_AsciiString(aMessage);
    anApp->Close(aDocument);

    std::istringstream anIn(anOut.str());
    quorvane::handle<TDocStd_Document> aRead;
    ASSERT_EQ(PCDM_RS_OK, anApp->Open(anIn, aRead));
    TDF_LabelSequence aShapes;
    XCAFDoc_DocumentTool::ShapeTool(aRead->Main())->GetFreeShapes(aShapes);
    ASSERT_EQ(1, aShapes.Length());
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aShapes.First());
    anApp->Close(aRead);
    EXPECT_EQ(ShapeBytes(theShape), ShapeBytes(aShape));
  }
}
