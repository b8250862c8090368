#include "XCAF_TestTools.hxx"

#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

TEST(XCAFApp_Application, NewDocumentsGetTheXCAFLayout)
{
  const quorvane::handle<XCAFApp_Application>& anApp = XCAFApp_Application::GetApplication();
  ASSERT_FALSE(anApp.IsNull());
  EXPECT_EQ(XCAFApp_Application::GetApplication(), anApp) << "one application for the process";

  quorvane::handle<TDocStd_Document> aDocument;
  anApp->NewDocument("BinXCAF", aDocument);
  ASSERT_FALSE(aDocument.IsNull());
  EXPECT_TRUE(XCAFDoc_DocumentTool::IsXCAFDocument(aDocument));
  EXPECT_TRUE(XCAFDoc_DocumentTool::ShapesLabel(aDocument->Main()).IsAttribute(XCAFDoc_ShapeTool::GetID()));
  anApp->Close(aDocument);

  // A document of a plain application becomes an XCAF document once a tool is asked for.
  quorvane::handle<TDocStd_Document> aPlain = new TDocStd_Document("BinXCAF");
  EXPECT_FALSE(XCAFDoc_DocumentTool::IsXCAFDocument(aPlain));
  XCAFDoc_DocumentTool::ShapeTool(aPlain->Main());
  EXPECT_TRUE(XCAFDoc_DocumentTool::IsXCAFDocument(aPlain));
}

TEST(XCAFApp_Application, LengthUnitOfTheDocument)
{
  const quorvane::handle<TDocStd_Document> aDocument = XCAF_TestTools::NewDocument();
  Standard_Real aValue = -1.0;
  EXPECT_FALSE(XCAFDoc_DocumentTool::GetLengthUnit(aDocument, aValue));
  EXPECT_DOUBLE_EQ(aValue, -1.0);

  XCAFDoc_DocumentTool::SetLengthUnit(aDocument, 0.001);
  ASSERT_TRUE(XCAFDoc_DocumentTool::GetLengthUnit(aDocument, aValue));
  EXPECT_DOUBLE_EQ(aValue, 0.001);
  ASSERT_TRUE(XCAFDoc_DocumentTool::GetLengthUnit(aDocument, aValue, UnitsMethods_LengthUnit_Millimeter));
  EXPECT_NEAR(aValue, 1.0, 1e-12);

  XCAFDoc_DocumentTool::SetLengthUnit(aDocument, 1.0, UnitsMethods_LengthUnit_Inch);
  ASSERT_TRUE(XCAFDoc_DocumentTool::GetLengthUnit(aDocument, aValue));
  EXPECT_NEAR(aValue, 0.0254, 1e-12);
  EXPECT_FALSE(XCAFDoc_DocumentTool::GetLengthUnit(quorvane::handle<TDocStd_Document>(), aValue));
}
