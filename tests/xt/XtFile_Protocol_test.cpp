#include <XtAttributes_Attribute.h>
#include <XtAttributes_List.h>
#include <XtAttributes_PointerLisBlock.h>
#include <XtData_Field.h>
#include <XtData_Model.h>
#include <XtData_UnknownObject.h>
#include <XtFile_GeneralModule.h>
#include <XtFile_Schema.h>
#include <XtFile_XtProtocol.h>
#include <XtGeom_BSurface.h>
#include <XtGeom_BlendedEdge.h>
#include <XtGeom_Line.h>
#include <XtGeom_NurbsSurf.h>
#include <XtTopoDS_Body.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Loop.h>
#include <XtTopoDS_Region.h>
#include <XtTopoDS_Shell.h>
#include <XtGeom_GeometricOwner.h>
#include <XtData_HArray1OfObject.h>

#include <Interface_EntityIterator.hxx>
#include <TCollection_HAsciiString.hxx>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace
{
  // The node types of the node-name table.
  std::vector<int> tableTypes()
  {
    std::vector<int> aTypes;
    for (int i = 0; i < XtFile_NbCNodeNames; ++i)
    {
      aTypes.push_back(XtFile_CNodeNames[i].NodeType);
    }
    return aTypes;
  }
}

TEST(XtFile_XtProtocol, EveryClassOfTheFactoryHasItsNodeTypeAsCaseNumber)
{
  const quorvane::handle<XtFile_XtProtocol> aProtocol = new XtFile_XtProtocol();
  const quorvane::handle<XtFile_GeneralModule> aModule = new XtFile_GeneralModule();
  std::set<const Standard_Type*> aClasses;
  int aCreated = 0;
  for (int aType : tableTypes())
  {
    quorvane::handle<Standard_Transient> anEntity;
    const bool isMade = aModule->NewVoid(aType, anEntity);
    ASSERT_EQ(isMade, !anEntity.IsNull()) << aType;
    if (!isMade)
    {
      continue;
    }
    ++aCreated;
    aClasses.insert(anEntity->DynamicType().get());
    EXPECT_EQ(aType, aProtocol->TypeNumber(anEntity->DynamicType())) << aType;
    EXPECT_EQ(aType, aProtocol->CaseNumber(anEntity)) << aType;
    EXPECT_EQ(aType, quorvane::handle<XtData_Object>::DownCast(anEntity)->GetTypeNumber()) << aType;
  }
  EXPECT_EQ(45, aCreated);
  EXPECT_EQ(45, static_cast<int>(aClasses.size()));
  EXPECT_EQ(45, XtFile_XtProtocol::NbClasses());
  EXPECT_EQ(17, aProtocol->TypeNumber(XtTopoDS_Fin::get_type_descriptor()));
  EXPECT_EQ(124, aProtocol->TypeNumber(XtGeom_BSurface::get_type_descriptor()));
  EXPECT_EQ(0, aProtocol->TypeNumber(XtData_UnknownObject::get_type_descriptor()));
  EXPECT_EQ(0, aProtocol->TypeNumber(XtTopoDS_Part::get_type_descriptor()));
  quorvane::handle<Standard_Transient> aPointValues;
  EXPECT_FALSE(aModule->NewVoid(85, aPointValues));
  EXPECT_TRUE(aPointValues.IsNull());
  EXPECT_TRUE(aProtocol->IsSuitableModel(aProtocol->NewModel()));
  EXPECT_FALSE(aProtocol->IsSuitableModel(nullptr));
}

//! Field ids per class: bound (a kind after SetField) or left unbound.
struct BindingCase
{
  const char* Name;
  int NodeType;
  int FieldId;
  int Kind;
};

class XtData_Bindings : public testing::TestWithParam<BindingCase>
{
};

TEST_P(XtData_Bindings, SetFieldBindsItsIdsOnly)
{
  quorvane::handle<Standard_Transient> anEntity;
  XtFile_Schema::NewObject(GetParam().NodeType, anEntity);
  ASSERT_FALSE(anEntity.IsNull());
  XtData_Field aField(false);
  const int anEarlier = 0;
  aField.Set(anEarlier); // any earlier binding is replaced or cleared
  quorvane::handle<XtData_Object>::DownCast(anEntity)->SetField(GetParam().FieldId, aField);
  EXPECT_EQ(GetParam().Kind, aField.Kind());
}

INSTANTIATE_TEST_SUITE_P(
  Classes, XtData_Bindings,
  testing::Values(BindingCase{"LoopNext", 15, 24, 5}, BindingCase{"BodyNextUnbound", 12, 24, 0},
                  BindingCase{"BodyAttributeChains", 12, 14, 5}, BindingCase{"AttributeNext", 81, 24, 5},
                  BindingCase{"AttributeOwnerUnbound", 81, 48, 0}, BindingCase{"AttributeFields", 81, 124, 14},
                  BindingCase{"FinSense", 17, 43, 2}, BindingCase{"RegionType", 19, 77, 2},
                  BindingCase{"LineSense", 30, 43, 2}, BindingCase{"LineGeometricOwner", 30, 311, 5},
                  BindingCase{"EllipseRadiusUnbound", 32, 55, 0}, BindingCase{"TransformMatrix", 100, 135, 15},
                  BindingCase{"TransformFlagUnbound", 100, 138, 0}, BindingCase{"CharValues", 84, 127, 11},
                  BindingCase{"KnotMult", 127, 293, 13}, BindingCase{"ChartPoints", 40, 78, 17},
                  BindingCase{"NurbsCurvePeriodic", 136, 172, 1}),
  [](const testing::TestParamInfo<BindingCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(XtData_OwnShared, OrdersOfTheWalks)
{
  // A blended edge: attribute chain, ring, then surfaces, spine, limits.
  quorvane::handle<XtGeom_BlendedEdge> aBlend = new XtGeom_BlendedEdge();
  quorvane::handle<XtAttributes_Attribute> anAttribute = new XtAttributes_Attribute();
  quorvane::handle<XtGeom_GeometricOwner> aRing = new XtGeom_GeometricOwner();
  aRing->next = aRing;
  aBlend->attributes_features = anAttribute;
  aBlend->geometric_owner = aRing;
  aBlend->surface = new XtData_HArray1OfObject(1, 2);
  aBlend->surface->ChangeValue(1) = new XtGeom_BSurface();
  aBlend->surface->ChangeValue(2) = new XtGeom_BSurface();
  aBlend->spine = new XtGeom_Line();
  aBlend->start = new XtGeom_Line();
  aBlend->end = new XtGeom_Line();
  Interface_EntityIterator anIter;
  aBlend->OwnShared(anIter);
  const std::vector<const Standard_Transient*> anExpected = {anAttribute.get(), aRing.get(), aBlend->surface->Value(1).get(),
                                                             aBlend->surface->Value(2).get(), aBlend->spine.get(),
                                                             aBlend->start.get(), aBlend->end.get()};
  std::vector<const Standard_Transient*> aListed;
  for (anIter.Start(); anIter.More(); anIter.Next())
  {
    aListed.push_back(anIter.Value().get());
  }
  EXPECT_EQ(anExpected, aListed);
  aRing->ClearPointers();

  // A NURBS surface lists five handles, vertices first; a body with a
  // region lists the region and not the shell.
  quorvane::handle<XtGeom_NurbsSurf> aNurbs = new XtGeom_NurbsSurf();
  aNurbs->bspline_vertices = new XtGeom_Line();
  aNurbs->u_knot_mult = new XtGeom_Line();
  aNurbs->v_knot_mult = new XtGeom_Line();
  aNurbs->u_knots = new XtGeom_Line();
  aNurbs->v_knots = new XtGeom_Line();
  Interface_EntityIterator aNurbsIter;
  aNurbs->OwnShared(aNurbsIter);
  ASSERT_EQ(5, aNurbsIter.NbEntities());
  aNurbsIter.Start();
  EXPECT_EQ(aNurbs->bspline_vertices, aNurbsIter.Value());

  quorvane::handle<XtTopoDS_Body> aBody = new XtTopoDS_Body();
  aBody->region = new XtTopoDS_Region();
  aBody->shell = new XtTopoDS_Shell();
  Interface_EntityIterator aBodyIter;
  aBody->OwnShared(aBodyIter);
  ASSERT_EQ(1, aBodyIter.NbEntities());
  aBodyIter.Start();
  EXPECT_EQ(aBody->region, aBodyIter.Value());
}

TEST(XtData_ClearPointers, ReleasesTheCycleMembersOnly)
{
  quorvane::handle<XtAttributes_List> aList = new XtAttributes_List();
  aList->next = new XtAttributes_List();
  aList->list_block = new XtAttributes_PointerLisBlock();
  aList->ClearPointers();
  EXPECT_TRUE(aList->next.IsNull());
  EXPECT_FALSE(aList->list_block.IsNull());

  quorvane::handle<XtTopoDS_Edge> anEdge = new XtTopoDS_Edge();
  anEdge->attributes_features = new XtAttributes_Attribute();
  anEdge->curve = new XtGeom_Line();
  anEdge->ClearPointers();
  EXPECT_TRUE(anEdge->curve.IsNull());
  EXPECT_FALSE(anEdge->attributes_features.IsNull());
}

TEST(XtData_Model, StringLabelsAndDump)
{
  quorvane::handle<XtData_Model> aModel = new XtData_Model();
  quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
  aLine->SetIndex(7);
  aLine->pvec.SetCoord(1, 2, 3);
  aLine->sense = '-';
  EXPECT_STREQ("(#0..)", aModel->StringLabel(aLine)->ToCString());
  aModel->Add(aLine, 7);
  EXPECT_STREQ("#7", aModel->StringLabel(aLine)->ToCString());
  std::ostringstream aDump;
  aLine->Dump(aDump);
  const std::string aText = aDump.str();
  EXPECT_EQ(0u, aText.find("LINE #7\n")) << aText;
  EXPECT_NE(std::string::npos, aText.find("\npvec : (1,2,3)\n")) << aText;
  EXPECT_NE(std::string::npos, aText.find("\nsense : -\n")) << aText;
  EXPECT_NE(std::string::npos, aText.find("\nnode_id :\n")) << aText;
  std::ostringstream anUnknown;
  XtData_UnknownObject(999).Dump(anUnknown);
  EXPECT_EQ("UNKNOWN #0\n", anUnknown.str());
}
