#include "Exchange_TestTools.hxx"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Check.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StepData_StepReader.hxx>
#include <StepRead_Pmi.hxx>
#include <TDF_Tool.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Polygon3D.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace
{
  //! What the document holds, counted as the judge script counts the file.
  struct Counts
  {
    int Dimensions = 0;      //!< of a type other than 0
    int Tolerances = 0;
    int Datums = 0;          //!< not targets
    int Targets = 0;
    int Views = 0;
    int GraphicalOnly = 0;   //!< dimensions of type 0
    int Presented = 0;       //!< objects with a presentation shape
    int Attached = 0;        //!< dimensions and tolerances attached to some shape
    int ViewsShowingPmi = 0;
    int ViewsShowingShapes = 0;
    int References = 0;             //!< datum references of the tolerances
    int ReferencesOfDatums = 0;     //!< those under the label of a datum
  };

  template <class TheAttribute>
  auto objectOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TheAttribute> anAttribute;
    return theLabel.FindAttribute(TheAttribute::GetID(), anAttribute) ? anAttribute->GetObject() : nullptr;
  }

  bool isAttached(const TDF_Label& theLabel)
  {
    TDF_LabelSequence aFirst, aSecond;
    return XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond) && !aFirst.IsEmpty();
  }

  Counts count(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    Counts aCounts;
    const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(theDocument->Main());
    TDF_LabelSequence aLabels;
    aTool->GetDimensionLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      const auto anObject = objectOf<XCAFDoc_Dimension>(aLabel);
      const bool isSemantic = anObject->GetType() != XCAFDimTolObjects_DimensionType_Location_None;
      (isSemantic ? aCounts.Dimensions : aCounts.GraphicalOnly) += 1;
      aCounts.Presented += anObject->GetPresentation().IsNull() ? 0 : 1;
      aCounts.Attached += isSemantic && isAttached(aLabel) ? 1 : 0;
    }
    aLabels.Clear();
    aTool->GetGeomToleranceLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      ++aCounts.Tolerances;
      aCounts.Presented += objectOf<XCAFDoc_GeomTolerance>(aLabel)->GetPresentation().IsNull() ? 0 : 1;
      aCounts.Attached += isAttached(aLabel) ? 1 : 0;
      TDF_LabelSequence aReferences;
      aTool->GetDatumOfTolerLabels(aLabel, aReferences);
      for (const TDF_Label& aReference : aReferences)
      {
        ++aCounts.References;
        aCounts.ReferencesOfDatums += aTool->IsDatum(aReference.Father()) ? 1 : 0;
      }
    }
    aLabels.Clear();
    aTool->GetDatumLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      const auto anObject = objectOf<XCAFDoc_Datum>(aLabel);
      (anObject->IsDatumTarget() ? aCounts.Targets : aCounts.Datums) += 1;
      aCounts.Presented += anObject->GetPresentation().IsNull() ? 0 : 1;
    }
    const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(theDocument->Main());
    aLabels.Clear();
    aViews->GetViewLabels(aLabels);
    for (const TDF_Label& aLabel : aLabels)
    {
      ++aCounts.Views;
      TDF_LabelSequence aShown;
      aCounts.ViewsShowingPmi += aViews->GetRefGDTLabel(aLabel, aShown) && !aShown.IsEmpty() ? 1 : 0;
      TDF_LabelSequence aShapes;
      aCounts.ViewsShowingShapes += aViews->GetRefShapeLabel(aLabel, aShapes) && !aShapes.IsEmpty() ? 1 : 0;
    }
    return aCounts;
  }

  //! The counts of the judge script (sharing no code with the reader).
  std::map<std::string, int> judged(const std::string& thePath)
  {
    std::map<std::string, int> aCounts;
    const std::string aCommand = std::string(ZELVORA_PYTHON) + " " + ZELVORA_TEST_TOOLS + "/step_pmi_counts.py '" + thePath + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> aPipe(popen(aCommand.c_str(), "r"), pclose);
    if (!aPipe)
      return aCounts;
    char aLine[256];
    while (fgets(aLine, sizeof(aLine), aPipe.get()) != nullptr)
    {
      std::istringstream aStream(aLine);
      std::string aName;
      int aValue = 0;
      if (aStream >> aName >> aValue)
        aCounts[aName] = aValue;
    }
    return aCounts;
  }
}

namespace
{
  //! A real file with PMI: one test each.
  class StepRead_PmiFile : public ::testing::TestWithParam<const char*>
  {
  };
}

TEST_P(StepRead_PmiFile, RealFilesHoldTheirPmi)
{
  const char* const aFile = GetParam();
  const std::string aPath = std::string(ZELVORA_SAMPLES) + "/step/" + aFile;
  const std::map<std::string, int> aJudged = judged(aPath);
  ASSERT_EQ(8u, aJudged.size());
  STEPCAFControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aPath.c_str()));
  const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
  ASSERT_TRUE(aReader.Transfer(aDocument));
  const Counts aCounts = count(aDocument);
  EXPECT_EQ("", Exchange_TestTools::Messages(aReader.Reader().WS()->TransferReader()->CheckList(Standard_False), false));
  EXPECT_EQ(aJudged.at("dimensions"), aCounts.Dimensions);
  EXPECT_EQ(aJudged.at("tolerances"), aCounts.Tolerances);
  EXPECT_EQ(aJudged.at("datums"), aCounts.Datums);
  EXPECT_EQ(aJudged.at("targets"), aCounts.Targets);
  EXPECT_EQ(aJudged.at("views"), aCounts.Views);
  // Every callout presents something: a semantic object, or itself.
  EXPECT_GE(aCounts.Presented, aJudged.at("callouts") * 9 / 10);
  // Those on supplemental geometry too, beside the part's own faces.
  EXPECT_EQ(aJudged.at("attachable"), aCounts.Attached);
  EXPECT_EQ(aJudged.at("references"), aCounts.References);
  EXPECT_EQ(aCounts.References, aCounts.ReferencesOfDatums);
  EXPECT_EQ(aCounts.Views, aCounts.ViewsShowingPmi);
  EXPECT_EQ(aCounts.Views, aCounts.ViewsShowingShapes);
}

INSTANTIATE_TEST_SUITE_P(StepRead_Pmi, StepRead_PmiFile,
                         ::testing::Values("nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_02_asme1_ap242-e2.stp",
                                           "nist_ctc_03_asme1_ap242-e2.stp", "nist_ftc_10_asme1_ap242-e2.stp"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           aName = aName.substr(0, aName.find('.'));
                           for (char& aChar : aName)
                             if (aChar == '-')
                               aChar = '_';
                           return aName;
                         });

namespace
{
  //! A part of four faces (#10 to #13 of the fixtures) read into a document,
  //! then the PMI of the fixture's other instances.
  struct PmiRead
  {
    quorvane::handle<StepData_StepModel> Model = new StepData_StepModel();
    quorvane::handle<Transfer_TransientProcess> Process = new Transfer_TransientProcess();
    quorvane::handle<TDocStd_Document> Document = Exchange_TestTools::NewDocument();
    quorvane::handle<XCAFDoc_DimTolTool> Tool = XCAFDoc_DocumentTool::DimTolTool(Document->Main());
    std::map<int, TopoDS_Face> Faces;
    TDF_Label PartLabel;

    explicit PmiRead(const std::string& theData)
    {
      const std::string aText = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('t','',(''),(''),'','','');\n"
                                "FILE_SCHEMA(('AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF'));\nENDSEC;\nDATA;\n"
                              + THE_PART + theData + "ENDSEC;\nEND-ISO-10303-21;\n";
      std::istringstream aStream(aText);
      const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
      StepData_StepReader::Read(aStream, Model, aCheck);
      Process->SetModel(Model);
      const TopoDS_Solid aBox = Exchange_TestTools::MakeBox(10.0);
      PartLabel = XCAFDoc_DocumentTool::ShapeTool(Document->Main())->AddShape(aBox, Standard_False);
      TopExp_Explorer aFaces(aBox, TopAbs_FACE);
      for (int anId = 10; anId <= 13; ++anId, aFaces.Next())
      {
        Faces[anId] = TopoDS::Face(aFaces.Current());
        TransferBRep::SetShapeResult(Process, Model->Value(anId - 9), Faces[anId]);
      }
      // Every product definition is the box's.
      for (int i = 1; i <= Model->NbEntities(); ++i)
      {
        const auto anEntity = quorvane::handle<StepData_Entity>::DownCast(Model->Value(i));
        if (!anEntity.IsNull() && anEntity->IsKind("PRODUCT_DEFINITION"))
          TransferBRep::SetShapeResult(Process, anEntity, aBox);
      }
      StepRead_Context aContext(Model, Process);
      StepRead_Pmi::Fill(Document, aContext);
    }

    TDF_LabelSequence Labels(void (XCAFDoc_DimTolTool::*theGetter)(TDF_LabelSequence&) const) const
    {
      TDF_LabelSequence aLabels;
      (Tool.get()->*theGetter)(aLabels);
      return aLabels;
    }

    //! The fixture ids of the faces theLabels stand for, in order.
    std::vector<int> FaceIds(const TDF_LabelSequence& theLabels) const
    {
      std::vector<int> anIds;
      for (const TDF_Label& aLabel : theLabels)
      {
        const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel);
        for (const auto& aFace : Faces)
        {
          if (aFace.second.IsSame(aShape))
            anIds.push_back(aFace.first);
        }
      }
      return anIds;
    }

    std::vector<int> Attached(const TDF_Label& theLabel, const bool theSecond = false) const
    {
      TDF_LabelSequence aFirst, aSecond;
      XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond);
      return FaceIds(theSecond ? aSecond : aFirst);
    }

    std::string Messages() const { return Exchange_TestTools::Messages(Process->CheckList(Standard_False), false); }

    //! Instances #1 to #20 of every fixture: units in inches, the part's
    //! four faces and the representation holding them, a datum feature on
    //! face #10 and a shape aspect on face #11.
    static inline const std::string THE_PART =
      "#10=ADVANCED_FACE('f10',(),$,.T.);\n#11=ADVANCED_FACE('f11',(),$,.T.);\n"
      "#12=ADVANCED_FACE('f12',(),$,.T.);\n#13=ADVANCED_FACE('f13',(),$,.T.);\n"
      "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n"
      "#2=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#1);\n"
      "#3=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);\n"
      "#4=(CONVERSION_BASED_UNIT('INCH',#2)LENGTH_UNIT()NAMED_UNIT(#3));\n"
      "#5=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
      "#6=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#4,#5))REPRESENTATION_CONTEXT('',''));\n"
      "#7=PRODUCT_DEFINITION_SHAPE('','',$);\n"
      "#20=SHAPE_REPRESENTATION('',(#10,#11,#12,#13),#6);\n"
      "#30=DATUM_FEATURE('Datum A','',#7,.T.);\n#31=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#30,#20,#10);\n"
      "#40=SHAPE_ASPECT('hole','',#7,.T.);\n#41=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#40,#20,#11);\n"
      "#32=DATUM('',$,#7,.F.,'A');\n#33=SHAPE_ASPECT_RELATIONSHIP('',$,#30,#32);\n";
  };

  template <class TheAttribute>
  auto objectAt(const TDF_LabelSequence& theLabels, const int theIndex)
  {
    return objectOf<TheAttribute>(theLabels.Value(theIndex));
  }
}

TEST(StepRead_Pmi, SemanticPmiGoesOnItsFacesWithValuesInWorkingUnits)
{
  const PmiRead aRead(
    // A diameter of 0.5 in, -0.01/+0.02 in, written with 2.3 places.
    "#42=DIMENSIONAL_SIZE(#40,'diameter');\n"
    "#43=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(0.5),#4)"
    "QUALIFIED_REPRESENTATION_ITEM((#44))REPRESENTATION_ITEM('nominal value'));\n"
    "#44=VALUE_FORMAT_TYPE_QUALIFIER('NR2 2.3');\n"
    "#45=SHAPE_DIMENSION_REPRESENTATION('',(#43),#6);\n#46=DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(#42,#45);\n"
    "#47=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(-0.01),#4);\n#48=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.02),#4);\n"
    "#49=TOLERANCE_VALUE(#47,#48);\n#50=PLUS_MINUS_TOLERANCE(#49,#42);\n"
    // A distance from a pair of faces (a composite aspect) to the datum feature.
    "#60=COMPOSITE_SHAPE_ASPECT('pair','',#7,.T.);\n#61=SHAPE_ASPECT('a','',#7,.T.);\n#62=SHAPE_ASPECT('b','',#7,.T.);\n"
    "#63=SHAPE_ASPECT_RELATIONSHIP('',$,#60,#61);\n#64=SHAPE_ASPECT_RELATIONSHIP('',$,#60,#62);\n"
    "#65=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#61,#20,#12);\n#66=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#62,#20,#13);\n"
    "#67=DIMENSIONAL_LOCATION('linear distance','',#60,#30);\n"
    "#68=ANGULAR_SIZE(#40,'angle',.LARGE.);\n"
    // A position to 0.1 in at maximum material, in a cylindrical zone
    // projected 2 in, to datum A at maximum material.
    "#70=(GEOMETRIC_TOLERANCE('Position.1','',#71,#40)GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE((#73))"
    "GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.MAXIMUM_MATERIAL_REQUIREMENT.,.FREE_STATE.))POSITION_TOLERANCE());\n"
    "#71=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.1),#4);\n"
    "#72=DATUM_REFERENCE_COMPARTMENT('',$,#7,.F.,#32,(SIMPLE_DATUM_REFERENCE_MODIFIER(.MAXIMUM_MATERIAL_REQUIREMENT.)));\n"
    "#73=DATUM_SYSTEM('',$,#7,.F.,(#72));\n#74=TOLERANCE_ZONE_FORM('cylindrical or circular');\n"
    "#75=TOLERANCE_ZONE('',$,#7,.F.,(#70),#74);\n#76=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(2.),#4);\n"
    "#77=PROJECTED_ZONE_DEFINITION(#75,(),$,#76);\n"
    "#78=FLATNESS_TOLERANCE('Flatness.1','',#79,#30);\n#79=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.05),#4);\n"
    "#80=PERPENDICULARITY_TOLERANCE('Perpendicularity.1','',#79,#40,(#73));\n"
    // A circular target of datum A, 0.25 in across, on face #13.
    "#130=PLACED_DATUM_TARGET_FEATURE('Datum Target.1','circle',#7,.T.,'2');\n"
    "#131=SHAPE_ASPECT_RELATIONSHIP('',$,#130,#32);\n#132=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#130,#20,#13);\n"
    "#133=PROPERTY_DEFINITION('','',#130);\n#134=SHAPE_REPRESENTATION_WITH_PARAMETERS('',(#135),#6);\n"
    "#135=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(0.25),#4)"
    "REPRESENTATION_ITEM('target diameter'));\n#136=SHAPE_DEFINITION_REPRESENTATION(#133,#134);\n");
  EXPECT_EQ("", aRead.Messages());

  const TDF_LabelSequence aDimensions = aRead.Labels(&XCAFDoc_DimTolTool::GetDimensionLabels);
  ASSERT_EQ(3, aDimensions.Length());
  const auto aDiameter = objectAt<XCAFDoc_Dimension>(aDimensions, 1);
  EXPECT_EQ(XCAFDimTolObjects_DimensionType_Size_Diameter, aDiameter->GetType());
  EXPECT_NEAR(12.7, aDiameter->GetValue(), 1e-9);
  ASSERT_TRUE(aDiameter->IsDimWithPlusMinusTolerance());
  EXPECT_NEAR(-0.254, aDiameter->GetLowerTolValue(), 1e-9);
  EXPECT_NEAR(0.508, aDiameter->GetUpperTolValue(), 1e-9);
  int aLeft = 0, aRight = 0;
  aDiameter->GetNbOfDecimalPlaces(aLeft, aRight);
  EXPECT_EQ(2, aLeft);
  EXPECT_EQ(3, aRight);
  EXPECT_EQ(std::vector<int>{ 11 }, aRead.Attached(aDimensions.Value(1)));
  // Sizes first, then locations, each kind in file order.
  const auto anAngle = objectAt<XCAFDoc_Dimension>(aDimensions, 2);
  EXPECT_EQ(XCAFDimTolObjects_DimensionType_Size_Angular, anAngle->GetType());
  EXPECT_EQ(XCAFDimTolObjects_AngularQualifier_Large, anAngle->GetAngularQualifier());
  EXPECT_EQ(XCAFDimTolObjects_DimensionType_Location_LinearDistance,
            objectAt<XCAFDoc_Dimension>(aDimensions, 3)->GetType());
  EXPECT_EQ((std::vector<int>{ 12, 13 }), aRead.Attached(aDimensions.Value(3)));
  EXPECT_EQ(std::vector<int>{ 10 }, aRead.Attached(aDimensions.Value(3), true));

  const TDF_LabelSequence aTolerances = aRead.Labels(&XCAFDoc_DimTolTool::GetGeomToleranceLabels);
  ASSERT_EQ(3, aTolerances.Length());
  const auto aPosition = objectAt<XCAFDoc_GeomTolerance>(aTolerances, 1);
  EXPECT_EQ(XCAFDimTolObjects_GeomToleranceType_Position, aPosition->GetType());
  EXPECT_NEAR(2.54, aPosition->GetValue(), 1e-9);
  EXPECT_EQ(XCAFDimTolObjects_GeomToleranceMatReqModif_M, aPosition->GetMaterialRequirementModifier());
  ASSERT_EQ(1, aPosition->GetModifiers().Length());
  EXPECT_EQ(XCAFDimTolObjects_GeomToleranceModif_Free_State, aPosition->GetModifiers().First());
  EXPECT_EQ(XCAFDimTolObjects_GeomToleranceTypeValue_Diameter, aPosition->GetTypeOfValue());
  EXPECT_EQ(XCAFDimTolObjects_GeomToleranceZoneModif_Projected, aPosition->GetZoneModifier());
  EXPECT_NEAR(50.8, aPosition->GetValueOfZoneModifier(), 1e-9);
  EXPECT_EQ(std::vector<int>{ 11 }, aRead.Attached(aTolerances.Value(1)));
  const auto aFlatness = objectAt<XCAFDoc_GeomTolerance>(aTolerances, 2);
  EXPECT_EQ(XCAFDimTolObjects_GeomToleranceType_Flatness, aFlatness->GetType());
  EXPECT_EQ(std::vector<int>{ 10 }, aRead.Attached(aTolerances.Value(2)));
  EXPECT_EQ(XCAFDimTolObjects_GeomToleranceType_Perpendicularity,
            objectAt<XCAFDoc_GeomTolerance>(aTolerances, 3)->GetType());

  const TDF_LabelSequence aDatums = aRead.Labels(&XCAFDoc_DimTolTool::GetDatumLabels);
  ASSERT_EQ(2, aDatums.Length());
  const auto aDatum = objectAt<XCAFDoc_Datum>(aDatums, 1);
  EXPECT_EQ("A", std::string(aDatum->GetName()->ToCString()));
  EXPECT_FALSE(aDatum->IsDatumTarget());
  EXPECT_EQ(1, aDatum->GetPosition());
  ASSERT_EQ(1, aDatum->GetModifiers().Length());
  EXPECT_EQ(XCAFDimTolObjects_DatumSingleModif_MaximumMaterialRequirement, aDatum->GetModifiers().First());
  EXPECT_EQ(std::vector<int>{ 10 }, aRead.Attached(aDatums.Value(1)));
  const auto aTarget = objectAt<XCAFDoc_Datum>(aDatums, 2);
  EXPECT_TRUE(aTarget->IsDatumTarget());
  EXPECT_EQ("A", std::string(aTarget->GetName()->ToCString()));
  EXPECT_EQ(XCAFDimTolObjects_DatumTargetType_Circle, aTarget->GetDatumTargetType());
  EXPECT_EQ(2, aTarget->GetDatumTargetNumber());
  EXPECT_NEAR(6.35, aTarget->GetDatumTargetLength(), 1e-9);
  EXPECT_EQ(std::vector<int>{ 13 }, aRead.Attached(aDatums.Value(2)));

  // The position and the perpendicularity each refer to datum A through a
  // reference of their own under A's label, on A's face.
  for (const int anIndex : { 1, 3 })
  {
    TDF_LabelSequence aUsed;
    ASSERT_TRUE(aRead.Tool->GetDatumWithObjectOfTolerLabels(aTolerances.Value(anIndex), aUsed));
    ASSERT_EQ(1, aUsed.Length());
    EXPECT_EQ(aDatums.Value(1), aUsed.First().Father());
    EXPECT_EQ(std::vector<int>{ 10 }, aRead.Attached(aUsed.First()));
  }
}

namespace
{
  //! The datum references of a tolerance as the feature control frame
  //! shows them: name, precedence, modifiers, and the datum they refer to.
  struct Reference
  {
    std::string Name;
    int Position;
    std::vector<XCAFDimTolObjects_DatumSingleModif> Modifiers;
    int Datum;  //!< index of the datum among the datum labels
    bool operator==(const Reference& theOther) const
    {
      return Name == theOther.Name && Position == theOther.Position && Modifiers == theOther.Modifiers
          && Datum == theOther.Datum;
    }
  };

  std::ostream& operator<<(std::ostream& theStream, const Reference& theReference)
  {
    theStream << theReference.Name << "@" << theReference.Position << " of datum " << theReference.Datum << " (";
    for (const auto aModifier : theReference.Modifiers)
      theStream << aModifier << " ";
    return theStream << ")";
  }
}

TEST(StepRead_Pmi, EachToleranceKeepsItsOwnDatumReferences)
{
  // Datum B on face #12; the position refers to A at maximum material then
  // B, the perpendicularity to B then A free, the flatness to nothing.
  const PmiRead aRead(
    "#34=DATUM_FEATURE('Datum B','',#7,.T.);\n#35=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#34,#20,#12);\n"
    "#36=DATUM('',$,#7,.F.,'B');\n#37=SHAPE_ASPECT_RELATIONSHIP('',$,#34,#36);\n"
    "#71=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.1),#4);\n"
    "#70=POSITION_TOLERANCE('Position.1','',#71,#40,(#73));\n"
    "#72=DATUM_REFERENCE_COMPARTMENT('',$,#7,.F.,#32,(SIMPLE_DATUM_REFERENCE_MODIFIER(.MAXIMUM_MATERIAL_REQUIREMENT.)));\n"
    "#74=DATUM_REFERENCE_COMPARTMENT('',$,#7,.F.,#36,$);\n#73=DATUM_SYSTEM('',$,#7,.F.,(#72,#74));\n"
    "#80=PERPENDICULARITY_TOLERANCE('Perpendicularity.1','',#71,#40,(#83));\n"
    "#81=DATUM_REFERENCE_COMPARTMENT('',$,#7,.F.,#36,$);\n"
    "#82=DATUM_REFERENCE_COMPARTMENT('',$,#7,.F.,#32,(SIMPLE_DATUM_REFERENCE_MODIFIER(.FREE_STATE.)));\n"
    "#83=DATUM_SYSTEM('',$,#7,.F.,(#81,#82));\n"
    "#90=FLATNESS_TOLERANCE('Flatness.1','',#71,#30);\n");
  EXPECT_EQ("", aRead.Messages());
  const TDF_LabelSequence aDatums = aRead.Labels(&XCAFDoc_DimTolTool::GetDatumLabels);
  ASSERT_EQ(2, aDatums.Length());
  const TDF_LabelSequence aTolerances = aRead.Labels(&XCAFDoc_DimTolTool::GetGeomToleranceLabels);
  ASSERT_EQ(3, aTolerances.Length());

  const auto references = [&](const TDF_Label& theTolerance) {
    std::vector<Reference> aReferences;
    TDF_LabelSequence aUsed;
    aRead.Tool->GetDatumWithObjectOfTolerLabels(theTolerance, aUsed);
    for (const TDF_Label& aLabel : aUsed)
    {
      const auto anObject = objectOf<XCAFDoc_Datum>(aLabel);
      Reference aReference{ anObject->GetName()->ToCString(), anObject->GetPosition(), {}, 0 };
      for (const auto aModifier : anObject->GetModifiers())
        aReference.Modifiers.push_back(aModifier);
      for (int i = 1; i <= aDatums.Length(); ++i)
        aReference.Datum = aDatums.Value(i) == aLabel.Father() ? i : aReference.Datum;
      // A reference lies where its datum lies.
      EXPECT_EQ(aRead.Attached(aLabel.Father()), aRead.Attached(aLabel));
      aReferences.push_back(aReference);
    }
    return aReferences;
  };
  EXPECT_EQ((std::vector<Reference>{ { "A", 1, { XCAFDimTolObjects_DatumSingleModif_MaximumMaterialRequirement }, 1 },
                                     { "B", 2, {}, 2 } }),
            references(aTolerances.Value(1)));
  EXPECT_EQ((std::vector<Reference>{ { "B", 1, {}, 2 }, { "A", 2, { XCAFDimTolObjects_DatumSingleModif_FreeState }, 1 } }),
            references(aTolerances.Value(2)));
  EXPECT_TRUE(references(aTolerances.Value(3)).empty());

  // The datums stay one label each, first on their faces.
  EXPECT_EQ(std::vector<int>{ 10 }, aRead.Attached(aDatums.Value(1)));
  EXPECT_EQ(std::vector<int>{ 12 }, aRead.Attached(aDatums.Value(2)));
  TDF_LabelSequence aFaces, anUnused, aOnFace;
  XCAFDoc_DimTolTool::GetRefShapeLabel(aDatums.Value(1), aFaces, anUnused);
  ASSERT_EQ(1, aFaces.Length());
  ASSERT_TRUE(aRead.Tool->GetRefDatumLabel(aFaces.First(), aOnFace));
  EXPECT_EQ(aDatums.Value(1), aOnFace.First());
}

TEST(StepRead_Pmi, DimensionsBetweenPointsCarryThem)
{
  // Two supplemental points, (1, 2, 3) and (4, 5, 6) in, each an aspect of
  // its own (#503, #505); the same points as vertices in a composite #510;
  // a composite #515 of a point and face #11.
  const std::string aPoints =
    "#500=CARTESIAN_POINT('',(1.,2.,3.));\n#501=CARTESIAN_POINT('',(4.,5.,6.));\n"
    "#502=CONSTRUCTIVE_GEOMETRY_REPRESENTATION('supplemental geometry',(#500,#501),#6);\n"
    "#503=SHAPE_ASPECT('p1','',#7,.T.);\n#504=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#503,#502,#500);\n"
    "#505=SHAPE_ASPECT('p2','',#7,.T.);\n#506=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#505,#502,#501);\n"
    "#507=VERTEX_POINT('',#500);\n#508=VERTEX_POINT('',#501);\n"
    "#510=COMPOSITE_SHAPE_ASPECT('ends','',#7,.T.);\n#511=SHAPE_ASPECT('v1','',#7,.T.);\n"
    "#512=SHAPE_ASPECT('v2','',#7,.T.);\n#513=SHAPE_ASPECT_RELATIONSHIP('',$,#510,#511);\n"
    "#514=SHAPE_ASPECT_RELATIONSHIP('',$,#510,#512);\n#516=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#511,#20,#507);\n"
    "#517=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#512,#20,#508);\n"
    "#515=COMPOSITE_SHAPE_ASPECT('mixed','',#7,.T.);\n#518=SHAPE_ASPECT_RELATIONSHIP('',$,#515,#503);\n"
    "#519=SHAPE_ASPECT_RELATIONSHIP('',$,#515,#40);\n";
  const gp_Pnt aFirst(25.4, 50.8, 76.2), aSecond(101.6, 127.0, 152.4);
  const struct
  {
    const char* Name;
    const char* Dimension;
    std::optional<gp_Pnt> Point, Point2;
    std::vector<int> Faces, Faces2;
  } THE_ROWS[] = {
    { "location between two points", "DIMENSIONAL_LOCATION('linear distance','',#503,#505)", aFirst, aSecond, {}, {} },
    // Nothing on the first side: the tool answers the second for both.
    { "location from a point to a face", "DIMENSIONAL_LOCATION('linear distance','',#503,#40)", aFirst, {}, { 11 }, { 11 } },
    { "location from a face to a point", "DIMENSIONAL_LOCATION('linear distance','',#40,#505)", {}, aSecond, { 11 }, {} },
    { "size between two vertices", "DIMENSIONAL_SIZE(#510,'curve length')", aFirst, aSecond, {}, {} },
    { "size of one point", "DIMENSIONAL_SIZE(#503,'diameter')", {}, {}, {}, {} },
    { "size of a face", "DIMENSIONAL_SIZE(#40,'diameter')", {}, {}, { 11 }, {} },
    { "location from a point and a face", "DIMENSIONAL_LOCATION('linear distance','',#515,#505)", {}, aSecond, { 11 }, {} },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const PmiRead aRead(aPoints + "#520=" + aRow.Dimension + ";\n");
    EXPECT_EQ("", aRead.Messages());
    const TDF_LabelSequence aDimensions = aRead.Labels(&XCAFDoc_DimTolTool::GetDimensionLabels);
    ASSERT_EQ(1, aDimensions.Length());
    const auto anObject = objectAt<XCAFDoc_Dimension>(aDimensions, 1);
    ASSERT_EQ(aRow.Point.has_value(), anObject->HasPoint());
    if (aRow.Point)
      EXPECT_TRUE(anObject->GetPoint().IsEqual(*aRow.Point, 1e-9));
    ASSERT_EQ(aRow.Point2.has_value(), anObject->HasPoint2());
    if (aRow.Point2)
      EXPECT_TRUE(anObject->GetPoint2().IsEqual(*aRow.Point2, 1e-9));
    EXPECT_EQ(aRow.Faces, aRead.Attached(aDimensions.First()));
    EXPECT_EQ(aRow.Faces2, aRead.Attached(aDimensions.First(), true));
  }
}

TEST(StepRead_Pmi, PmiOnSupplementalGeometryGoesOnSubShapesOfThePart)
{
  // An axis (a curve set) and a centre point drawn with the part's
  // representation #20; two tolerances on the axis, a distance from the
  // centre to face #11; a point of supplemental geometry drawn with no part.
  const std::string aPart =
    "#118=PRODUCT_DEFINITION('','',$,$);\n#119=PRODUCT_DEFINITION_SHAPE('','',#118);\n"
    "#121=SHAPE_DEFINITION_REPRESENTATION(#119,#20);\n#79=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.05),#4);\n"
    "#600=CARTESIAN_POINT('',(0.,0.,0.));\n#601=CARTESIAN_POINT('',(0.,0.,2.));\n#602=POLYLINE('',(#600,#601));\n"
    "#603=GEOMETRIC_CURVE_SET('Axis',(#602));\n#604=CARTESIAN_POINT('',(1.,1.,1.));\n"
    "#605=CONSTRUCTIVE_GEOMETRY_REPRESENTATION('supplemental geometry',(#603,#604),#6);\n"
    "#607=SHAPE_ASPECT('axis','',#7,.T.);\n#608=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#607,#605,#603);\n"
    "#609=SHAPE_ASPECT('centre','',#7,.T.);\n#610=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#609,#605,#604);\n"
    "#611=POSITION_TOLERANCE('Position.1','',#79,#607);\n#612=STRAIGHTNESS_TOLERANCE('Straightness.1','',#79,#607);\n"
    "#613=DIMENSIONAL_LOCATION('linear distance','',#609,#40);\n"
    "#620=CARTESIAN_POINT('',(9.,9.,9.));\n#621=CONSTRUCTIVE_GEOMETRY_REPRESENTATION('',(#620),#6);\n"
    "#622=SHAPE_ASPECT('far','',#7,.T.);\n#623=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#622,#621,#620);\n"
    "#624=FLATNESS_TOLERANCE('Flatness.1','',#79,#622);\n";
  const PmiRead aRead(aPart + "#606=CONSTRUCTIVE_GEOMETRY_REPRESENTATION_RELATIONSHIP('','',#20,#605);\n");
  EXPECT_EQ("", aRead.Messages());
  const auto attached = [&](const TDF_Label& theLabel, const bool theSecond = false) {
    TDF_LabelSequence aFirst, aSecond;
    XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond);
    return theSecond ? aSecond : aFirst;
  };
  const TDF_LabelSequence aTolerances = aRead.Labels(&XCAFDoc_DimTolTool::GetGeomToleranceLabels);
  ASSERT_EQ(3, aTolerances.Length());
  // Both tolerances of the axis share its label, a sub-shape of the part
  // named after the curve set, holding it in millimetres.
  const TDF_LabelSequence anAxis = attached(aTolerances.Value(1));
  ASSERT_EQ(1, anAxis.Length());
  EXPECT_EQ(anAxis.First(), attached(aTolerances.Value(2)).First());
  EXPECT_EQ(aRead.PartLabel, anAxis.First().Father());
  // Beside the faces PMI is on, the axis and the centre.
  const auto nbSupplemental = [](const TDF_Label& thePart) {
    TDF_LabelSequence aSubShapes;
    XCAFDoc_ShapeTool::GetSubShapes(thePart, aSubShapes);
    int aNb = 0;
    for (const TDF_Label& aLabel : aSubShapes)
      aNb += XCAFDoc_ShapeTool::GetShape(aLabel).ShapeType() != TopAbs_FACE ? 1 : 0;
    return aNb;
  };
  EXPECT_EQ(2, nbSupplemental(aRead.PartLabel));
  quorvane::handle<TDataStd_Name> aName;
  ASSERT_TRUE(anAxis.First().FindAttribute(TDataStd_Name::GetID(), aName));
  EXPECT_EQ("Axis", std::string(TCollection_AsciiString(aName->Get()).ToCString()));
  TopExp_Explorer anEdge(XCAFDoc_ShapeTool::GetShape(anAxis.First()), TopAbs_EDGE);
  ASSERT_TRUE(anEdge.More());
  TopoDS_Vertex aStart, anEnd;
  TopExp::Vertices(TopoDS::Edge(anEdge.Current()), aStart, anEnd);
  EXPECT_NEAR(50.8, BRep_Tool::Pnt(aStart).Distance(BRep_Tool::Pnt(anEnd)), 1e-9);
  // A point drawn with no part attaches nothing.
  EXPECT_TRUE(attached(aTolerances.Value(3)).IsEmpty());

  // The distance runs from the centre, a vertex of its own, to face #11.
  const TDF_LabelSequence aDimensions = aRead.Labels(&XCAFDoc_DimTolTool::GetDimensionLabels);
  ASSERT_EQ(1, aDimensions.Length());
  const TDF_LabelSequence aCentre = attached(aDimensions.First());
  ASSERT_EQ(1, aCentre.Length());
  const TopoDS_Shape aVertex = XCAFDoc_ShapeTool::GetShape(aCentre.First());
  ASSERT_EQ(TopAbs_VERTEX, aVertex.ShapeType());
  EXPECT_TRUE(BRep_Tool::Pnt(TopoDS::Vertex(aVertex)).IsEqual(gp_Pnt(25.4, 25.4, 25.4), 1e-9));
  EXPECT_EQ(std::vector<int>{ 11 }, aRead.Attached(aDimensions.First(), true));
  const auto anObject = objectAt<XCAFDoc_Dimension>(aDimensions, 1);
  ASSERT_TRUE(anObject->HasPoint());
  EXPECT_TRUE(anObject->GetPoint().IsEqual(gp_Pnt(25.4, 25.4, 25.4), 1e-9));

  // Not drawn with the part: nothing attached, nothing failed.
  const PmiRead aLoose(aPart);
  EXPECT_EQ("", aLoose.Messages());
  EXPECT_TRUE(attached(aLoose.Labels(&XCAFDoc_DimTolTool::GetGeomToleranceLabels).First()).IsEmpty());
  EXPECT_EQ(0, nbSupplemental(aLoose.PartLabel));
}

namespace
{
  //! A callout #94 of one polyline over three points, presenting the
  //! flatness #78 with its text at (0, 0, 1) in; a second #102 presenting
  //! nothing; an annotation plane through (0, 0, 1) in; a parallel view
  //! #110 showing the first and the part (mapped into its draughting model),
  //! cut by a plane; a view #130 of the part alone (its camera maps it).
  const std::string THE_GRAPHICS =
    "#78=FLATNESS_TOLERANCE('Flatness.1','',#79,#30);\n#79=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.05),#4);\n"
    "#90=COORDINATES_LIST('',3,((0.,0.,0.),(1.,0.,0.),(1.,1.,0.)));\n"
    "#91=TESSELLATED_CURVE_SET('',#90,((1,2,3)));\n#92=TESSELLATED_GEOMETRIC_SET('',(#91));\n"
    "#93=TESSELLATED_ANNOTATION_OCCURRENCE('',(),#92);\n#94=DRAUGHTING_CALLOUT('Flatness.1',(#93));\n"
    "#95=DRAUGHTING_MODEL('View A',(#94,#96,#110,#116),#6);\n"
    "#116=MAPPED_ITEM('',#117,#103);\n#117=REPRESENTATION_MAP(#103,#20);\n#118=PRODUCT_DEFINITION('','',$,$);\n"
    "#119=PRODUCT_DEFINITION_SHAPE('','',#118);\n#121=SHAPE_DEFINITION_REPRESENTATION(#119,#20);\n"
    "#130=CAMERA_MODEL_D3('View B',#103,#112);\n#131=REPRESENTATION_MAP(#130,#20);\n"
    "#97=DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER('','',#78,#95,#94,#98);\n"
    "#98=ANNOTATION_PLACEHOLDER_OCCURRENCE('text',(),#99,.GPS_DATA.,2.1);\n#99=GEOMETRIC_SET('',(#103));\n"
    "#100=TESSELLATED_CURVE_SET('',#90,((3,2)));\n#101=TESSELLATED_ANNOTATION_OCCURRENCE('',(),#100);\n"
    "#102=DRAUGHTING_CALLOUT('Note.1',(#101));\n"
    "#103=AXIS2_PLACEMENT_3D('',#104,#105,#106);\n#104=CARTESIAN_POINT('',(0.,0.,1.));\n"
    "#105=DIRECTION('',(0.,0.,1.));\n#106=DIRECTION('',(1.,0.,0.));\n#107=PLANE('',#103);\n"
    "#96=ANNOTATION_PLANE('',(),#107,(#94));\n"
    "#110=CAMERA_MODEL_D3_MULTI_CLIPPING('View A',#103,#112,(#115));\n"
    "#113=PLANAR_BOX('',4.,2.,#103);\n#112=VIEW_VOLUME(.PARALLEL.,#104,10.,1.,.T.,20.,.F.,.F.,#113);\n"
    "#115=PLANE('cut',#103);\n";
}

TEST(StepRead_Pmi, CalloutsBecomePresentationsAndViewsShowThem)
{
  const PmiRead aRead(THE_GRAPHICS);
  EXPECT_EQ("", aRead.Messages());

  const TDF_LabelSequence aTolerances = aRead.Labels(&XCAFDoc_DimTolTool::GetGeomToleranceLabels);
  ASSERT_EQ(1, aTolerances.Length());
  const auto aFlatness = objectAt<XCAFDoc_GeomTolerance>(aTolerances, 1);
  ASSERT_FALSE(aFlatness->GetPresentation().IsNull());
  EXPECT_EQ("Flatness.1", std::string(aFlatness->GetPresentationName()->ToCString()));
  // One edge carrying the polyline, in millimetres.
  int aNbEdges = 0;
  for (TopExp_Explorer anEdges(aFlatness->GetPresentation(), TopAbs_EDGE); anEdges.More(); anEdges.Next())
  {
    ++aNbEdges;
    TopLoc_Location aLocation;
    const quorvane::handle<Poly_Polygon3D> aPolygon = BRep_Tool::Polygon3D(TopoDS::Edge(anEdges.Current()), aLocation);
    ASSERT_FALSE(aPolygon.IsNull());
    ASSERT_EQ(3, aPolygon->NbNodes());
    EXPECT_TRUE(aPolygon->Nodes().Value(3).IsEqual(gp_Pnt(25.4, 25.4, 0.0), 1e-9));
  }
  EXPECT_EQ(1, aNbEdges);
  ASSERT_TRUE(aFlatness->HasPlane());
  EXPECT_TRUE(aFlatness->GetPlane().Location().IsEqual(gp_Pnt(0.0, 0.0, 25.4), 1e-9));
  ASSERT_TRUE(aFlatness->HasPointText());
  EXPECT_TRUE(aFlatness->GetPointTextAttach().IsEqual(gp_Pnt(0.0, 0.0, 25.4), 1e-9));

  // The callout presenting nothing read: a dimension of no type.
  const TDF_LabelSequence aDimensions = aRead.Labels(&XCAFDoc_DimTolTool::GetDimensionLabels);
  ASSERT_EQ(1, aDimensions.Length());
  const auto aNote = objectAt<XCAFDoc_Dimension>(aDimensions, 1);
  EXPECT_EQ(XCAFDimTolObjects_DimensionType_Location_None, aNote->GetType());
  EXPECT_FALSE(aNote->GetPresentation().IsNull());
  EXPECT_EQ("Note.1", std::string(aNote->GetPresentationName()->ToCString()));

  const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(aRead.Document->Main());
  TDF_LabelSequence aViewLabels;
  aViews->GetViewLabels(aViewLabels);
  // Plain cameras come before clipping ones.
  ASSERT_EQ(2, aViewLabels.Length());
  const quorvane::handle<XCAFView_Object> aView = objectOf<XCAFDoc_View>(aViewLabels.Last());
  EXPECT_EQ("View A", std::string(aView->Name()->ToCString()));
  EXPECT_EQ(XCAFView_ProjectionType_Parallel, aView->Type());
  EXPECT_TRUE(aView->ProjectionPoint().IsEqual(gp_Pnt(0.0, 0.0, 25.4), 1e-9));
  EXPECT_TRUE(aView->ViewDirection().IsEqual(gp_Dir(0.0, 0.0, 1.0), 1e-12));
  EXPECT_TRUE(aView->UpDirection().IsEqual(gp_Dir(0.0, 1.0, 0.0), 1e-12));
  EXPECT_NEAR(254.0, aView->ZoomFactor(), 1e-9);
  EXPECT_TRUE(aView->HasFrontPlaneClipping());
  EXPECT_NEAR(25.4, aView->FrontPlaneDistance(), 1e-9);
  EXPECT_FALSE(aView->HasBackPlaneClipping());
  EXPECT_NEAR(101.6, aView->WindowHorizontalSize(), 1e-9);
  EXPECT_NEAR(50.8, aView->WindowVerticalSize(), 1e-9);
  TDF_LabelSequence aShown, aPlanes;
  ASSERT_TRUE(aViews->GetRefGDTLabel(aViewLabels.Last(), aShown));
  ASSERT_EQ(1, aShown.Length());
  EXPECT_EQ(aTolerances.First(), aShown.First());
  ASSERT_TRUE(aViews->GetRefClippingPlaneLabel(aViewLabels.Last(), aPlanes));
  ASSERT_EQ(1, aPlanes.Length());
  gp_Pln aPlane;
  quorvane::handle<TCollection_HAsciiString> aName;
  Standard_Boolean isCapping = Standard_False;
  ASSERT_TRUE(XCAFDoc_DocumentTool::ClippingPlaneTool(aRead.Document->Main())
                ->GetClippingPlane(aPlanes.First(), aPlane, aName, isCapping));
  EXPECT_EQ("cut", std::string(aName->ToCString()));
  EXPECT_NEAR(25.4, aPlane.Distance(gp_Pnt(0.0, 0.0, 0.0)), 1e-9);

  // Both views show the part, View B no PMI.
  for (const TDF_Label& aViewLabel : aViewLabels)
  {
    TDF_LabelSequence aShapes;
    ASSERT_TRUE(aViews->GetRefShapeLabel(aViewLabel, aShapes));
    ASSERT_EQ(1, aShapes.Length());
    EXPECT_EQ(aRead.PartLabel, aShapes.First());
  }
  TDF_LabelSequence aNone;
  aViews->GetRefGDTLabel(aViewLabels.First(), aNone);
  EXPECT_TRUE(aNone.IsEmpty());
}

namespace
{
  //! A chain of theCount shape aspects from #1000, each made of the next,
  //! the last on face #12; theLoop makes the last made of the first too.
  std::string aspectChain(const int theCount, const bool theLoop = false)
  {
    std::ostringstream aText;
    for (int i = 0; i < theCount; ++i)
      aText << "#" << 1000 + i << "=SHAPE_ASPECT('',$,#7,.T.);\n";
    for (int i = 0; i + 1 < theCount; ++i)
      aText << "#" << 2000 + i << "=SHAPE_ASPECT_RELATIONSHIP('',$,#" << 1000 + i << ",#" << 1001 + i << ");\n";
    if (theLoop)
      aText << "#2999=SHAPE_ASPECT_RELATIONSHIP('',$,#" << 999 + theCount << ",#1000);\n";
    aText << "#3000=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#" << 999 + theCount << ",#20,#12);\n"
          << "#3001=DIMENSIONAL_SIZE(#1000,'thickness');\n";
    return aText.str();
  }

  //! theCount callouts from #4000 each holding the next, the last the
  //! polyline of the graphics fixture.
  std::string calloutChain(const int theCount)
  {
    std::ostringstream aText;
    aText << "#90=COORDINATES_LIST('',2,((0.,0.,0.),(1.,0.,0.)));\n#91=TESSELLATED_CURVE_SET('',#90,((1,2)));\n"
          << "#93=TESSELLATED_ANNOTATION_OCCURRENCE('',(),#91);\n";
    for (int i = 0; i < theCount; ++i)
      aText << "#" << 4000 + i << "=DRAUGHTING_CALLOUT('c',(#" << (i + 1 < theCount ? 4001 + i : 93) << "));\n";
    return aText.str();
  }

  //! A view clipped by theCount nested intersections from #5000, the
  //! innermost holding a plane.
  std::string clippingChain(const int theCount)
  {
    std::ostringstream aText;
    aText << "#103=AXIS2_PLACEMENT_3D('',#104,$,$);\n#104=CARTESIAN_POINT('',(0.,0.,1.));\n"
          << "#107=PLANE('cut',#103);\n#112=VIEW_VOLUME(.CENTRAL.,#104,1.,0.,.F.,0.,.F.,.F.,$);\n"
          << "#113=CAMERA_MODEL_D3_MULTI_CLIPPING('Cut',#103,#112,(#5000));\n";
    for (int i = 0; i < theCount; ++i)
      aText << "#" << 5000 + i << "=CAMERA_MODEL_D3_MULTI_CLIPPING_INTERSECTION('',(#"
            << (i + 1 < theCount ? 5001 + i : 107) << "));\n";
    return aText.str();
  }
}

TEST(StepRead_Pmi, BadPmiFailsAloneAndTheRestIsRead)
{
  const struct
  {
    const char* Name;
    std::string Data;
    const char* Fail;  //!< part of the fail expected, none when null
    int Dimensions, Tolerances, Datums, Views;
    std::vector<int> DimensionFaces;  //!< of the last dimension
    int Planes = 0;                   //!< clipping planes
  } THE_ROWS[] = {
    { "dimension without its aspect",
      "#42=DIMENSIONAL_SIZE($,'diameter');\n#43=DIMENSIONAL_SIZE(#40,'radius');\n",
      "Dimension without the shape aspect", 1, 0, 1, 0, { 11 } },
    { "dimension of an unknown kind kept", "#42=DIMENSIONAL_SIZE(#40,'girth');\n", nullptr, 1, 0, 1, 0, { 11 } },
    { "aspects made of each other", aspectChain(3, true), nullptr, 1, 0, 1, 0, { 12 } },
    { "aspects nested deeper than the bound", aspectChain(40), "nested too deep", 1, 0, 1, 0, {} },
    { "aspects nested within the bound", aspectChain(10), nullptr, 1, 0, 1, 0, { 12 } },
    { "callouts nested deeper than the bound", calloutChain(40), "Callouts nested too deep", 0, 0, 1, 0, {} },
    { "callouts nested within the bound", calloutChain(5), nullptr, 1, 0, 1, 0, {} },
    { "curve set indexing outside its points",
      "#90=COORDINATES_LIST('',2,((0.,0.,0.),(1.,0.,0.)));\n#91=TESSELLATED_CURVE_SET('',#90,((1,9)));\n"
      "#93=TESSELLATED_ANNOTATION_OCCURRENCE('',(),#91);\n#94=DRAUGHTING_CALLOUT('c',(#93));\n"
      "#95=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#32,#20,#94);\n",
      "indexing outside its points", 0, 0, 1, 0, {} },
    { "datum reference that is no datum system",
      "#79=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.05),#4);\n"
      "#80=PERPENDICULARITY_TOLERANCE('Perpendicularity.1','',#79,#40,(#40));\n",
      "no datum system", 0, 1, 1, 0, {} },
    { "tolerance with a magnitude of another kind",
      "#80=FLATNESS_TOLERANCE('Flatness.1','',#40,#30);\n", nullptr, 0, 1, 1, 0, {} },
    { "camera without its view volume",
      "#103=AXIS2_PLACEMENT_3D('',#104,$,$);\n#104=CARTESIAN_POINT('',(0.,0.,1.));\n"
      "#110=CAMERA_MODEL_D3('Broken',#103,$);\n#111=CAMERA_MODEL_D3('No placement',$,$);\n"
      "#112=VIEW_VOLUME(.CENTRAL.,#104,1.,0.,.F.,0.,.F.,.F.,$);\n#113=CAMERA_MODEL_D3('Good',#103,#112);\n",
      "Camera without its placement or view volume", 0, 0, 1, 1, {} },
    { "clipping sets nested deeper than the bound", clippingChain(40), "Clipping sets nested too deep", 0, 0, 1, 1, {}, 0 },
    { "clipping sets nested within the bound", clippingChain(5), nullptr, 0, 0, 1, 1, {}, 1 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const PmiRead aRead(aRow.Data);
    const std::string aMessages = aRead.Messages();
    if (aRow.Fail != nullptr)
      EXPECT_NE(std::string::npos, aMessages.find(aRow.Fail)) << aMessages;
    else
      EXPECT_EQ("", aMessages);
    const Counts aCounts = count(aRead.Document);
    EXPECT_EQ(aRow.Dimensions, aCounts.Dimensions + aCounts.GraphicalOnly);
    EXPECT_EQ(aRow.Tolerances, aCounts.Tolerances);
    EXPECT_EQ(aRow.Datums, aCounts.Datums);
    EXPECT_EQ(aRow.Views, aCounts.Views);
    const TDF_LabelSequence aDimensions = aRead.Labels(&XCAFDoc_DimTolTool::GetDimensionLabels);
    if (!aDimensions.IsEmpty())
      EXPECT_EQ(aRow.DimensionFaces, aRead.Attached(aDimensions.Last()));
    TDF_LabelSequence aPlanes;
    XCAFDoc_DocumentTool::ClippingPlaneTool(aRead.Document->Main())->GetClippingPlanes(aPlanes);
    EXPECT_EQ(aRow.Planes, aPlanes.Length());
  }
}
