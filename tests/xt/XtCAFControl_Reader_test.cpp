#include "XtTestModels.h"

#include <XtCAFControl_Reader.h>

#include <XtAttributes_AttribDef.h>
#include <XtAttributes_Attribute.h>
#include <XtAttributes_CharValues.h>
#include <XtAttributes_RealValues.h>
#include <XtData_HArray1OfObject.h>
#include <XtTopoDS_Body.h>
#include <XtTopoDS_Region.h>
#include <XtTopoDS_Shell.h>

#include <Quantity_Color.hxx>
#include <TColStd_HArray1OfCharacter.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  //! One attribute of theTypeId holding theFields, put first on theChain.
  quorvane::handle<XtAttributes_Attribute> attach(quorvane::handle<XtData_Object>& theChain, const int theTypeId,
                                                  const std::vector<quorvane::handle<XtData_Object>>& theFields)
  {
    quorvane::handle<XtAttributes_AttribDef> aDefinition = new XtAttributes_AttribDef();
    aDefinition->type_id = theTypeId;
    quorvane::handle<XtAttributes_Attribute> anAttribute = new XtAttributes_Attribute();
    anAttribute->definition = aDefinition;
    anAttribute->fields = new XtData_HArray1OfObject(1, int(theFields.size()));
    for (size_t i = 0; i < theFields.size(); ++i)
      anAttribute->fields->SetValue(int(i) + 1, theFields[i]);
    anAttribute->next = theChain;
    theChain = anAttribute;
    return anAttribute;
  }

  quorvane::handle<XtAttributes_RealValues> reals(const std::vector<double>& theValues)
  {
    quorvane::handle<XtAttributes_RealValues> aValues = new XtAttributes_RealValues();
    aValues->values = new TColStd_HArray1OfReal(1, int(theValues.size()));
    for (size_t i = 0; i < theValues.size(); ++i)
      aValues->values->SetValue(int(i) + 1, theValues[i]);
    return aValues;
  }

  quorvane::handle<XtAttributes_CharValues> text(const std::string& theText)
  {
    quorvane::handle<XtAttributes_CharValues> aValues = new XtAttributes_CharValues();
    aValues->values = new TColStd_HArray1OfCharacter(1, int(theText.size()) + 1);
    for (size_t i = 0; i < theText.size(); ++i)
      aValues->values->SetValue(int(i) + 1, theText[i]);
    aValues->values->SetValue(int(theText.size()) + 1, '\0');
    return aValues;
  }

  //! A body of one square face, read into a new document by the reader.
  struct Document
  {
    XtTestModels::SquareFace Square;
    quorvane::handle<XtTopoDS_Body> Body = new XtTopoDS_Body();
    quorvane::handle<TDocStd_Document> Doc = new TDocStd_Document("BinXCAF");
    XtCAFControl_Reader Reader;

    Document()
    {
      quorvane::handle<XtTopoDS_Shell> aShell = new XtTopoDS_Shell();
      aShell->face = Square.Face;
      quorvane::handle<XtTopoDS_Region> aRegion = new XtTopoDS_Region();
      aRegion->type = 'V';
      aRegion->shell = aShell;
      Body->region = aRegion;
      XCAFDoc_DocumentTool::Set(Doc->Main());
    }

    bool Transfer()
    {
      quorvane::handle<XtData_Model> aModel = new XtData_Model();
      aModel->Header()->SetSchemaNumber(13006);
      XtTestModels::AddWithShared(aModel, Body);
      Reader.WS()->SetModel(aModel, Standard_True);
      Reader.WS()->InitTransferReader(4);
      return Reader.Transfer(Doc);
    }

    quorvane::handle<Transfer_TransientProcess> Process() const { return Reader.WS()->TransferReader()->TransientProcess(); }
    TopoDS_Shape ShapeOf(const quorvane::handle<Standard_Transient>& theEntity) const
    {
      return TransferBRep::ShapeResult(Process(), theEntity);
    }
    bool Colour(const quorvane::handle<Standard_Transient>& theEntity, const XCAFDoc_ColorType theType,
                Quantity_Color& theColour) const
    {
      return XCAFDoc_DocumentTool::ColorTool(Doc->Main())->GetColor(ShapeOf(theEntity), theType, theColour);
    }
  };
}

// Colour attributes: a triple in [0, 1] colours its face or edge, the one
// met last winning; a triple out of range is warned and skipped; a field of
// another length is no colour.
TEST(XtCAFControl_Reader, ColoursOfFacesAndEdges)
{
  const struct
  {
    const char* Name;
    std::vector<std::vector<double>> Triples;
    bool IsColoured;
    Quantity_Color Expected;
    bool IsWarned;
  } THE_ROWS[] = {
    { "red", { { 1, 0, 0 } }, true, Quantity_Color(1, 0, 0, Quantity_TOC_sRGB), false },
    { "out of range", { { 1.5, 0, 0 } }, false, Quantity_Color(), true },
    { "accepted before out of range", { { 0, 0, 1 }, { 1.5, 0, 0 } }, true, Quantity_Color(0, 0, 1, Quantity_TOC_sRGB), true },
    { "last wins", { { 0, 0, 1 }, { 0, 1, 0 } }, true, Quantity_Color(0, 1, 0, Quantity_TOC_sRGB), false },
    { "two values", { { 1, 0 } }, false, Quantity_Color(), false },
    { "four values", { { 1, 0, 0, 1 } }, false, Quantity_Color(), false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    Document aDoc;
    std::vector<quorvane::handle<XtData_Object>> aFields;
    for (const auto& aTriple : aRow.Triples)
      aFields.push_back(reals(aTriple));
    attach(aDoc.Square.Face->attributes_features, 8001, aFields);
    std::vector<quorvane::handle<XtData_Object>> anEdgeFields;
    for (const auto& aTriple : aRow.Triples)
      anEdgeFields.push_back(reals(aTriple));
    attach(aDoc.Square.Edges[1]->attributes_features, 8001, anEdgeFields);
    ASSERT_TRUE(aDoc.Transfer());
    Quantity_Color aFaceColour, anEdgeColour;
    ASSERT_EQ(aRow.IsColoured, aDoc.Colour(aDoc.Square.Face, XCAFDoc_ColorSurf, aFaceColour));
    ASSERT_EQ(aRow.IsColoured, aDoc.Colour(aDoc.Square.Edges[1], XCAFDoc_ColorCurv, anEdgeColour));
    if (aRow.IsColoured)
    {
      EXPECT_TRUE(aFaceColour.IsEqual(aRow.Expected));
      EXPECT_TRUE(anEdgeColour.IsEqual(aRow.Expected));
    }
    bool isWarned = false;
    for (const auto& aField : aFields)
      isWarned = isWarned || aDoc.Process()->Check(aField)->HasWarnings();
    EXPECT_EQ(aRow.IsWarned, isWarned);
  }
}

// A name attribute on the body, second in its chain, names the body's
// label without its end blanks; a character field without values gives
// the empty name.
TEST(XtCAFControl_Reader, NamesOfBodies)
{
  const struct
  {
    const char* Name;
    bool HasValues;
    std::string Text;
    std::string Expected;
  } THE_ROWS[] = { { "blanks", true, "  Nut body ", "Nut body" }, { "no values", false, "", "" } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    Document aDoc;
    quorvane::handle<XtAttributes_CharValues> aText = text(aRow.Text);
    if (!aRow.HasValues)
      aText->values.Nullify();
    attach(aDoc.Body->attributes_features, 8017, { aText });
    attach(aDoc.Body->attributes_features, 8001, { reals({ 1, 0, 0 }) });
    ASSERT_TRUE(aDoc.Transfer());
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDoc.Doc->Main())->GetFreeShapes(aRoots);
    ASSERT_EQ(1, aRoots.Length());
    quorvane::handle<TDataStd_Name> aName;
    ASSERT_TRUE(aRoots.Value(1).FindAttribute(TDataStd_Name::GetID(), aName));
    EXPECT_EQ(aRow.Expected, TCollection_AsciiString(aName->Get()).ToCString());
  }
}
