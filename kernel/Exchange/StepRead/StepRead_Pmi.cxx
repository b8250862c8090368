#include <StepRead_Pmi.hxx>

#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <StepRead_Fields.pxx>
#include <StepRead_Geometry.hxx>
#include <StepRead_Labels.pxx>
#include <StepRead_Products.pxx>
#include <StepRead_Tessellation.hxx>
#include <StepRead_Topology.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_LabelMap.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>

#include <gp_Pln.hxx>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
  using namespace StepRead_Fields;

  //! Shape aspects made of others are followed this deep at most; deeper
  //! is a fail on the aspect (a composition looping on itself ends at the
  //! first aspect met again).
  constexpr int THE_MAX_ASPECT_DEPTH = 16;
  //! Callouts inside callouts, and clipping sets inside clipping sets, are
  //! followed this deep at most.
  constexpr int THE_MAX_NESTING = 16;

  using Key = const StepData_Entity*;
  using Links = std::unordered_map<Key, std::vector<Entity>>;

  //! Whether theType is one of the tolerance types (a plus/minus tolerance
  //! bounds a dimension and is not one).
  bool isToleranceType(const TCollection_AsciiString& theType)
  {
    const std::string aType = theType.ToCString();
    static const std::string THE_SUFFIX = "_TOLERANCE";
    return aType.size() > THE_SUFFIX.size()
        && aType.compare(aType.size() - THE_SUFFIX.size(), THE_SUFFIX.size(), THE_SUFFIX) == 0
        && aType != "PLUS_MINUS_TOLERANCE";
  }

  bool isTolerance(const Entity& theEntity)
  {
    for (int i = 1; i <= theEntity->NbParts(); ++i)
    {
      if (isToleranceType(theEntity->PartValue(i).Type))
        return true;
    }
    return false;
  }

  //! The part of theEntity holding the attributes of theBase: the part of
  //! that name, or the only part of a simple instance of one of theSubtypes
  //! (whose own attributes follow the inherited ones).
  const Part* basePart(const Entity& theEntity, const char* theBase, std::initializer_list<const char*> theSubtypes)
  {
    if (const Part* aPart = FindPart(theEntity, theBase))
      return aPart;
    if (theEntity.IsNull() || theEntity->IsComplex())
      return nullptr;
    for (const char* aType : theSubtypes)
    {
      if (const Part* aPart = theEntity->FindPart(aType))
        return aPart;
    }
    return nullptr;
  }

  const std::initializer_list<const char*> THE_SIZE_SUBTYPES = { "ANGULAR_SIZE", "DIMENSIONAL_SIZE_WITH_PATH",
                                                                  "DIMENSIONAL_SIZE_WITH_DATUM_FEATURE" };
  const std::initializer_list<const char*> THE_LOCATION_SUBTYPES = { "ANGULAR_LOCATION", "DIMENSIONAL_LOCATION_WITH_PATH",
                                                                      "DIRECTED_DIMENSIONAL_LOCATION",
                                                                      "DIMENSIONAL_LOCATION_WITH_DATUM_FEATURE" };

  bool isDimension(const Entity& theEntity)
  {
    return basePart(theEntity, "DIMENSIONAL_SIZE", THE_SIZE_SUBTYPES) != nullptr
        || basePart(theEntity, "DIMENSIONAL_LOCATION", THE_LOCATION_SUBTYPES) != nullptr;
  }

  //! An attribute a subtype adds: field theIndex of its own part in a
  //! complex instance, or theInherited + theIndex of a simple one.
  const StepData_Field* ownField(const Entity& theEntity, const char* theSubtype, const size_t theInherited,
                                 const size_t theIndex)
  {
    const Part* aPart = FindPart(theEntity, theSubtype);
    if (aPart == nullptr)
      return nullptr;
    return Field(aPart, theEntity->IsComplex() ? theIndex : theInherited + theIndex);
  }

  //! A measure: the value of a measure_with_unit (simple, or the part of a
  //! complex measure representation item) or of a measure representation
  //! item, in working units when it is a length or a plane angle.
  bool measure(const Entity& theEntity, const StepRead_Context& theContext, double& theValue)
  {
    const StepData_Field* aValue = nullptr;
    if (const Part* aPart = FindPart(theEntity, "MEASURE_WITH_UNIT"))
      aValue = Field(aPart, 1);
    else if (const Part* anItem = FindPart(theEntity, "MEASURE_REPRESENTATION_ITEM"))
      aValue = Field(anItem, theEntity->IsComplex() ? 1 : 2);
    else if (!theEntity.IsNull() && !theEntity->IsComplex()
             && std::string(theEntity->Type().ToCString()).find("MEASURE_WITH_UNIT") != std::string::npos)
      aValue = Field(&theEntity->PartValue(1), 1);
    if (!Real(aValue, theValue))
      return false;
    const std::string aKind = aValue->Kind() == StepData_ParamKind_Typed ? aValue->Text().ToCString() : "";
    if (aKind.find("LENGTH_MEASURE") != std::string::npos)
      theValue *= theContext.LengthFactor();
    else if (aKind == "PLANE_ANGLE_MEASURE")
      theValue *= theContext.AngleFactor();
    return std::isfinite(theValue);
  }

  std::string lower(TCollection_AsciiString theText)
  {
    theText.LowerCase();
    return theText.ToCString();
  }

  quorvane::handle<TCollection_HAsciiString> hText(const TCollection_AsciiString& theText)
  {
    return theText.IsEmpty() ? quorvane::handle<TCollection_HAsciiString>() : new TCollection_HAsciiString(theText);
  }

  template <class T>
  bool lookUp(const std::map<std::string, T>& theTable, const std::string& theKey, T& theValue)
  {
    const auto aFound = theTable.find(theKey);
    if (aFound == theTable.end())
      return false;
    theValue = aFound->second;
    return true;
  }

  const std::map<std::string, XCAFDimTolObjects_DimensionType>& sizeTypes()
  {
    static const std::map<std::string, XCAFDimTolObjects_DimensionType> THE_TYPES = {
      { "curve length", XCAFDimTolObjects_DimensionType_Size_CurveLength },
      { "diameter", XCAFDimTolObjects_DimensionType_Size_Diameter },
      { "spherical diameter", XCAFDimTolObjects_DimensionType_Size_SphericalDiameter },
      { "radius", XCAFDimTolObjects_DimensionType_Size_Radius },
      { "spherical radius", XCAFDimTolObjects_DimensionType_Size_SphericalRadius },
      { "toroidal minor diameter", XCAFDimTolObjects_DimensionType_Size_ToroidalMinorDiameter },
      { "toroidal major diameter", XCAFDimTolObjects_DimensionType_Size_ToroidalMajorDiameter },
      { "toroidal minor radius", XCAFDimTolObjects_DimensionType_Size_ToroidalMinorRadius },
      { "toroidal major radius", XCAFDimTolObjects_DimensionType_Size_ToroidalMajorRadius },
      { "toroidal high major diameter", XCAFDimTolObjects_DimensionType_Size_ToroidalHighMajorDiameter },
      { "toroidal low major diameter", XCAFDimTolObjects_DimensionType_Size_ToroidalLowMajorDiameter },
      { "toroidal high major radius", XCAFDimTolObjects_DimensionType_Size_ToroidalHighMajorRadius },
      { "toroidal low major radius", XCAFDimTolObjects_DimensionType_Size_ToroidalLowMajorRadius },
      { "thickness", XCAFDimTolObjects_DimensionType_Size_Thickness },
    };
    return THE_TYPES;
  }

  const std::map<std::string, XCAFDimTolObjects_DimensionType>& locationTypes()
  {
    static const std::map<std::string, XCAFDimTolObjects_DimensionType> THE_TYPES = {
      { "curved distance", XCAFDimTolObjects_DimensionType_Location_CurvedDistance },
      { "linear distance", XCAFDimTolObjects_DimensionType_Location_LinearDistance },
      { "linear distance centre outer", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromCenterToOuter },
      { "linear distance centre inner", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromCenterToInner },
      { "linear distance outer centre", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromOuterToCenter },
      { "linear distance outer outer", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromOuterToOuter },
      { "linear distance outer inner", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromOuterToInner },
      { "linear distance inner centre", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToCenter },
      { "linear distance inner outer", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToOuter },
      { "linear distance inner inner", XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToInner },
    };
    return THE_TYPES;
  }

  const std::map<std::string, XCAFDimTolObjects_GeomToleranceType>& toleranceTypes()
  {
    static const std::map<std::string, XCAFDimTolObjects_GeomToleranceType> THE_TYPES = {
      { "ANGULARITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Angularity },
      { "CIRCULAR_RUNOUT_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_CircularRunout },
      { "ROUNDNESS_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_CircularityOrRoundness },
      { "COAXIALITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Coaxiality },
      { "CONCENTRICITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Concentricity },
      { "CYLINDRICITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Cylindricity },
      { "FLATNESS_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Flatness },
      { "PARALLELISM_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Parallelism },
      { "PERPENDICULARITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Perpendicularity },
      { "POSITION_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Position },
      { "LINE_PROFILE_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_ProfileOfLine },
      { "SURFACE_PROFILE_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_ProfileOfSurface },
      { "STRAIGHTNESS_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Straightness },
      { "SYMMETRY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Symmetry },
      { "TOTAL_RUNOUT_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_TotalRunout },
    };
    return THE_TYPES;
  }

  const std::map<std::string, XCAFDimTolObjects_GeomToleranceModif>& toleranceModifiers()
  {
    static const std::map<std::string, XCAFDimTolObjects_GeomToleranceModif> THE_MODIFIERS = {
      { "ANY_CROSS_SECTION", XCAFDimTolObjects_GeomToleranceModif_Any_Cross_Section },
      { "COMMON_ZONE", XCAFDimTolObjects_GeomToleranceModif_Common_Zone },
      { "EACH_RADIAL_ELEMENT", XCAFDimTolObjects_GeomToleranceModif_Each_Radial_Element },
      { "FREE_STATE", XCAFDimTolObjects_GeomToleranceModif_Free_State },
      { "LEAST_MATERIAL_REQUIREMENT", XCAFDimTolObjects_GeomToleranceModif_Least_Material_Requirement },
      { "LINE_ELEMENT", XCAFDimTolObjects_GeomToleranceModif_Line_Element },
      { "MAJOR_DIAMETER", XCAFDimTolObjects_GeomToleranceModif_Major_Diameter },
      { "MAXIMUM_MATERIAL_REQUIREMENT", XCAFDimTolObjects_GeomToleranceModif_Maximum_Material_Requirement },
      { "MINOR_DIAMETER", XCAFDimTolObjects_GeomToleranceModif_Minor_Diameter },
      { "NOT_CONVEX", XCAFDimTolObjects_GeomToleranceModif_Not_Convex },
      { "PITCH_DIAMETER", XCAFDimTolObjects_GeomToleranceModif_Pitch_Diameter },
      { "RECIPROCITY_REQUIREMENT", XCAFDimTolObjects_GeomToleranceModif_Reciprocity_Requirement },
      { "SEPARATE_REQUIREMENT", XCAFDimTolObjects_GeomToleranceModif_Separate_Requirement },
      { "STATISTICAL_TOLERANCE", XCAFDimTolObjects_GeomToleranceModif_Statistical_Tolerance },
      { "TANGENT_PLANE", XCAFDimTolObjects_GeomToleranceModif_Tangent_Plane },
    };
    return THE_MODIFIERS;
  }

  const std::map<std::string, XCAFDimTolObjects_DatumSingleModif>& datumModifiers()
  {
    static const std::map<std::string, XCAFDimTolObjects_DatumSingleModif> THE_MODIFIERS = {
      { "ANY_CROSS_SECTION", XCAFDimTolObjects_DatumSingleModif_AnyCrossSection },
      { "ANY_LONGITUDINAL_SECTION", XCAFDimTolObjects_DatumSingleModif_Any_LongitudinalSection },
      { "BASIC", XCAFDimTolObjects_DatumSingleModif_Basic },
      { "CONTACTING_FEATURE", XCAFDimTolObjects_DatumSingleModif_ContactingFeature },
      { "DEGREE_OF_FREEDOM_CONSTRAINT_U", XCAFDimTolObjects_DatumSingleModif_DegreeOfFreedomConstraintU },
      { "DEGREE_OF_FREEDOM_CONSTRAINT_V", XCAFDimTolObjects_DatumSingleModif_DegreeOfFreedomConstraintV },
      { "DEGREE_OF_FREEDOM_CONSTRAINT_W", XCAFDimTolObjects_DatumSingleModif_DegreeOfFreedomConstraintW },
      { "DEGREE_OF_FREEDOM_CONSTRAINT_X", XCAFDimTolObjects_DatumSingleModif_DegreeOfFreedomConstraintX },
      { "DEGREE_OF_FREEDOM_CONSTRAINT_Y", XCAFDimTolObjects_DatumSingleModif_DegreeOfFreedomConstraintY },
      { "DEGREE_OF_FREEDOM_CONSTRAINT_Z", XCAFDimTolObjects_DatumSingleModif_DegreeOfFreedomConstraintZ },
      { "DISTANCE_VARIABLE", XCAFDimTolObjects_DatumSingleModif_DistanceVariable },
      { "FREE_STATE", XCAFDimTolObjects_DatumSingleModif_FreeState },
      { "LEAST_MATERIAL_REQUIREMENT", XCAFDimTolObjects_DatumSingleModif_LeastMaterialRequirement },
      { "LINE", XCAFDimTolObjects_DatumSingleModif_Line },
      { "MAJOR_DIAMETER", XCAFDimTolObjects_DatumSingleModif_MajorDiameter },
      { "MAXIMUM_MATERIAL_REQUIREMENT", XCAFDimTolObjects_DatumSingleModif_MaximumMaterialRequirement },
      { "MINOR_DIAMETER", XCAFDimTolObjects_DatumSingleModif_MinorDiameter },
      { "ORIENTATION", XCAFDimTolObjects_DatumSingleModif_Orientation },
      { "PITCH_DIAMETER", XCAFDimTolObjects_DatumSingleModif_PitchDiameter },
      { "PLANE", XCAFDimTolObjects_DatumSingleModif_Plane },
      { "POINT", XCAFDimTolObjects_DatumSingleModif_Point },
      { "TRANSLATION", XCAFDimTolObjects_DatumSingleModif_Translation },
    };
    return THE_MODIFIERS;
  }

  const std::map<std::string, XCAFDimTolObjects_DatumTargetType>& targetTypes()
  {
    static const std::map<std::string, XCAFDimTolObjects_DatumTargetType> THE_TYPES = {
      { "point", XCAFDimTolObjects_DatumTargetType_Point },
      { "line", XCAFDimTolObjects_DatumTargetType_Line },
      { "rectangle", XCAFDimTolObjects_DatumTargetType_Rectangle },
      { "circle", XCAFDimTolObjects_DatumTargetType_Circle },
      { "circular curve", XCAFDimTolObjects_DatumTargetType_Circle },
      { "area", XCAFDimTolObjects_DatumTargetType_Area },
    };
    return THE_TYPES;
  }

  //! Reads the PMI of one model into one document.
  class Reader
  {
  public:
    Reader(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext)
    : myContext(theContext),
      myIndex(theContext.Index()),
      myShapeTool(XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())),
      myDimTol(XCAFDoc_DocumentTool::DimTolTool(theDocument->Main())),
      myViews(XCAFDoc_DocumentTool::ViewTool(theDocument->Main())),
      myPlanes(XCAFDoc_DocumentTool::ClippingPlaneTool(theDocument->Main())),
      myLabels(myShapeTool)
    {
    }

    void Perform()
    {
      defaultUnits();
      collectLinks();
      readDatums();
      if (myContext.UserBreak())
        return;
      readDimensions();
      if (myContext.UserBreak())
        return;
      readTolerances();
      if (myContext.UserBreak())
        return;
      readPresentations();
      if (myContext.UserBreak())
        return;
      readViews();
    }

  private:
    void defaultUnits();
    void collectLinks();
    void readDatums();
    void readDimensions();
    void readTolerances();
    void readPresentations();
    void readViews();

    void targetParameters(const Entity& theTarget, XCAFDimTolObjects_DatumObject& theObject);
    bool dimensionValues(const Entity& theDimension, XCAFDimTolObjects_DimensionObject& theObject);
    void datumReferences(const Entity& theTolerance, const std::vector<Entity>& theSystems, const TDF_Label& theLabel);
    TDF_LabelSequence shapeLabels(const Entity& theTarget);
    TopoDS_Shape calloutShape(const Entity& theCallout);
    TopoDS_Shape occurrenceShape(const Entity& theOccurrence);
    void clippingPlanes(const Entity& theCamera, TDF_LabelSequence& thePlanes);

    //! The items of a draughting model (name, items, context), simple or
    //! complex.
    static std::vector<Entity> itemsOf(const Entity& theModel)
    {
      if (!theModel->IsComplex())
        return Refs(&theModel->PartValue(1), 2);
      return Refs(StepRead_Products::RepresentationPart(theModel), 2);
    }

    void bind(const Entity& theEntity, const TDF_Label& theLabel, const TCollection_AsciiString& theName)
    {
      myLabelOf[theEntity.get()] = theLabel;
      if (!theName.IsEmpty())
        TDataStd_Name::Set(theLabel, TCollection_ExtendedString(theName.ToCString(), Standard_True));
    }

    static const std::vector<Entity>& linked(const Links& theLinks, const Entity& theEntity)
    {
      static const std::vector<Entity> THE_NONE;
      const auto aFound = theLinks.find(theEntity.get());
      return aFound != theLinks.end() ? aFound->second : THE_NONE;
    }

    TDF_Label labelOf(const Entity& theEntity) const
    {
      const auto aFound = myLabelOf.find(theEntity.get());
      return aFound != myLabelOf.end() ? aFound->second : TDF_Label();
    }

  private:
    StepRead_Context& myContext;
    const StepRead_Fields::Index& myIndex;
    quorvane::handle<XCAFDoc_ShapeTool> myShapeTool;
    quorvane::handle<XCAFDoc_DimTolTool> myDimTol;
    quorvane::handle<XCAFDoc_ViewTool> myViews;
    quorvane::handle<XCAFDoc_ClippingPlaneTool> myPlanes;
    StepRead_Labels myLabels;
    Entity myUnits;                        //!< the context whose units PMI values are in
    Links myParts;                         //!< shape aspect -> the aspects it is made of
    Links myItems;                         //!< shape aspect -> the representation items it stands for
    Links myTargetFeatures;                //!< datum target -> the aspects it is placed on
    Links myRelated;                       //!< aspect -> aspects related to it either way
    Links myValueRepresentations;          //!< dimension -> its shape dimension representations
    Links myProperties;                    //!< definition -> its property definitions
    Links myShapeRepresentations;          //!< property definition -> its shape representations
    std::unordered_map<Key, TDF_Label> myLabelOf;  //!< PMI entity (datum, feature, dimension ...) -> its label
    std::unordered_map<Key, TDF_LabelSequence> myCalloutLabels;
    std::unordered_map<Key, gp_Pnt> myTextPoints;  //!< callout -> where its text goes
  };
} // namespace

void Reader::defaultUnits()
{
  // PMI values carry units of their own, in practice those of the part's
  // shape: the first context assigning units gives them.
  const std::vector<Entity>& aContexts = myIndex.Of("GLOBAL_UNIT_ASSIGNED_CONTEXT");
  if (!aContexts.empty())
    myUnits = aContexts.front();
  try
  {
    if (!myUnits.IsNull())
      myContext.SetUnits(myUnits);
  }
  catch (const Standard_Failure& theFailure)
  {
    myContext.AddFail(myUnits, (std::string("Units not read: ") + theFailure.GetMessageString()).c_str());
  }
}

void Reader::collectLinks()
{
  // Representation items standing for a shape aspect.
  for (const char* aType : { "ITEM_IDENTIFIED_REPRESENTATION_USAGE", "GEOMETRIC_ITEM_SPECIFIC_USAGE" })
  {
    for (const Entity& aUsage : myIndex.Of(aType))
    {
      // (name, description, definition, used_representation, identified_item)
      const Part* aPart = aUsage->IsComplex() ? FindPart(aUsage, "ITEM_IDENTIFIED_REPRESENTATION_USAGE") : &aUsage->PartValue(1);
      const Entity aDefinition = Ref(aPart, 3);
      if (aDefinition.IsNull())
        continue;
      // One item, or a set of them (typed SET_REPRESENTATION_ITEM or not).
      std::vector<Entity>& anItems = myItems[aDefinition.get()];
      const StepData_Field* anItem = Field(aPart, 5);
      if (anItem != nullptr && anItem->Kind() == StepData_ParamKind_Typed && anItem->NbItems() == 1)
        anItem = &anItem->Item(1);
      if (const Entity anEntity = Ref(anItem); !anEntity.IsNull())
        anItems.push_back(anEntity);
      for (int i = 1; i <= NbItems(anItem); ++i)
      {
        if (const Entity anEntity = Ref(&anItem->Item(i)); !anEntity.IsNull())
          anItems.push_back(anEntity);
      }
    }
  }
  // Values of dimensions, properties and their shape representations.
  for (const Entity& aUse : myIndex.Of("DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"))
  {
    const Part* aPart = FindPart(aUse, "DIMENSIONAL_CHARACTERISTIC_REPRESENTATION");
    if (const Entity aDimension = Ref(aPart, 1); !aDimension.IsNull() && !Ref(aPart, 2).IsNull())
      myValueRepresentations[aDimension.get()].push_back(Ref(aPart, 2));
  }
  for (const Entity& aProperty : myIndex.Of("PROPERTY_DEFINITION"))
  {
    if (const Entity aDefinition = Ref(FindPart(aProperty, "PROPERTY_DEFINITION"), 3); !aDefinition.IsNull())
      myProperties[aDefinition.get()].push_back(aProperty);
  }
  for (const Entity& aUse : myIndex.Of("SHAPE_DEFINITION_REPRESENTATION"))
  {
    const Part* aPart = FindPart(aUse, "SHAPE_DEFINITION_REPRESENTATION");
    if (const Entity aProperty = Ref(aPart, 1); !aProperty.IsNull() && !Ref(aPart, 2).IsNull())
      myShapeRepresentations[aProperty.get()].push_back(Ref(aPart, 2));
  }

  // Aspects made of others, datum features of datums, target features.
  for (const char* aType : { "SHAPE_ASPECT_RELATIONSHIP", "SHAPE_ASPECT_DERIVING_RELATIONSHIP",
                             "FEATURE_FOR_DATUM_TARGET_RELATIONSHIP" })
  {
    for (const Entity& aRelation : myIndex.Of(aType))
    {
      if (aRelation->IsComplex() && std::string(aType) != "SHAPE_ASPECT_RELATIONSHIP")
        continue;
      // (name, description, relating, related)
      const Part* aPart = aRelation->IsComplex() ? FindPart(aRelation, "SHAPE_ASPECT_RELATIONSHIP") : &aRelation->PartValue(1);
      const Entity aRelating = Ref(aPart, 3);
      const Entity aRelated = Ref(aPart, 4);
      if (aRelating.IsNull() || aRelated.IsNull())
        continue;
      if (std::string(aType) == "FEATURE_FOR_DATUM_TARGET_RELATIONSHIP")
        myTargetFeatures[aRelated.get()].push_back(aRelating);
      else
        myParts[aRelating.get()].push_back(aRelated);
      myRelated[aRelating.get()].push_back(aRelated);
      myRelated[aRelated.get()].push_back(aRelating);
    }
  }
}

TDF_LabelSequence Reader::shapeLabels(const Entity& theTarget)
{
  TDF_LabelSequence aLabels;
  if (theTarget.IsNull())
    return aLabels;
  // The whole part.
  if (const Part* aShape = FindPart(theTarget, "PRODUCT_DEFINITION_SHAPE"))
  {
    const TDF_Label aLabel = myLabels.Of(TransferBRep::ShapeResult(myContext.Process(), Ref(aShape, 3)));
    if (!aLabel.IsNull())
      aLabels.Append(aLabel);
    return aLabels;
  }
  TDF_LabelMap aSeen;
  std::unordered_set<Key> aVisited;
  std::vector<std::pair<Entity, int>> aStack{ { theTarget, 0 } };
  while (!aStack.empty())
  {
    const auto [anAspect, aDepth] = aStack.back();
    aStack.pop_back();
    if (!aVisited.insert(anAspect.get()).second)
      continue;
    if (aDepth > THE_MAX_ASPECT_DEPTH)
    {
      myContext.AddFail(anAspect, "Shape aspect nested too deep: its parts are not attached");
      continue;
    }
    const auto anItems = myItems.find(anAspect.get());
    if (anItems != myItems.end())
    {
      for (const Entity& anItem : anItems->second)
      {
        const TDF_Label aLabel = myLabels.Of(TransferBRep::ShapeResult(myContext.Process(), anItem));
        if (!aLabel.IsNull() && aSeen.Add(aLabel))
          aLabels.Append(aLabel);
      }
    }
    for (const Links* aLinks : { &myParts, &myTargetFeatures })
    {
      const auto aParts = aLinks->find(anAspect.get());
      if (aParts == aLinks->end())
        continue;
      // Pushed last first, so the parts come in file order.
      for (auto aPart = aParts->second.rbegin(); aPart != aParts->second.rend(); ++aPart)
      {
        // A datum is what its features define, not a part of them.
        if (!(*aPart)->IsKind("DATUM"))
          aStack.emplace_back(*aPart, aDepth + 1);
      }
    }
  }
  return aLabels;
}

void Reader::targetParameters(const Entity& theTarget, XCAFDimTolObjects_DatumObject& theObject)
{
  // The shape of a target: a representation with parameters of a property
  // of the target, holding its orientation and sizes.
  for (const Entity& aProperty : linked(myProperties, theTarget))
  {
    for (const Entity& aRepresentation : linked(myShapeRepresentations, aProperty))
    {
      if (!aRepresentation->IsKind("SHAPE_REPRESENTATION_WITH_PARAMETERS"))
        continue;
      for (const Entity& anItem : Refs(StepRead_Products::RepresentationPart(aRepresentation), 2))
      {
        const std::string aName = lower(Name(anItem));
        double aValue = 0.0;
        gp_Ax2 anAxes;
        if (anItem->IsKind("AXIS2_PLACEMENT_3D"))
        {
          if (StepRead_Geometry::Placement(anItem, myContext, anAxes))
            theObject.SetDatumTargetAxis(anAxes);
        }
        else if (!measure(anItem, myContext, aValue))
          continue;
        else if (aName == "target length" || aName == "target diameter")
          theObject.SetDatumTargetLength(aValue);
        else if (aName == "target width")
          theObject.SetDatumTargetWidth(aValue);
      }
    }
  }
}

void Reader::readDatums()
{
  for (const Entity& aDatum : myIndex.Of("DATUM"))
  {
    try
    {
      // DATUM (name, description, of_shape, product_definitional, identification)
      const Part* aPart = FindPart(aDatum, "DATUM");
      const TCollection_AsciiString anId = Text(aPart, aDatum->IsComplex() ? 1 : 5);
      quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = new XCAFDimTolObjects_DatumObject();
      anObject->SetName(hText(anId));
      const TDF_Label aLabel = myDimTol->AddDatum();
      // A datum lies on its features; one given by targets alone on what they
      // lie on.
      TDF_LabelSequence aShapes, aTargetShapes;
      for (const Entity& aFeature : linked(myRelated, aDatum))
      {
        const bool isTarget = aFeature->IsKind("DATUM_TARGET") || aFeature->IsKind("PLACED_DATUM_TARGET_FEATURE");
        if (!isTarget)
          myLabelOf.emplace(aFeature.get(), aLabel);
        TDF_LabelSequence aFeatureShapes = shapeLabels(aFeature);
        (isTarget ? aTargetShapes : aShapes).Append(aFeatureShapes);
      }
      myDimTol->SetDatum(aShapes.IsEmpty() ? aTargetShapes : aShapes, aLabel);
      XCAFDoc_Datum::Set(aLabel)->SetObject(anObject);
      bind(aDatum, aLabel, anId);
    }
    catch (const Standard_Failure& theFailure)
    {
      myContext.AddFail(aDatum, (std::string("PMI not read: ") + theFailure.GetMessageString()).c_str());
    }
  }

  // Datum targets: each its own datum object, named after its datum.
  for (const char* aType : { "DATUM_TARGET", "PLACED_DATUM_TARGET_FEATURE" })
  {
    for (const Entity& aTarget : myIndex.Of(aType))
    {
      try
      {
        if (aTarget->IsComplex())
          continue;
        // (name, description, of_shape, product_definitional, target_id)
        const Part& aPart = aTarget->PartValue(1);
        quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = new XCAFDimTolObjects_DatumObject();
        anObject->IsDatumTarget(Standard_True);
        XCAFDimTolObjects_DatumTargetType aTargetType = XCAFDimTolObjects_DatumTargetType_Area;
        if (!lookUp(targetTypes(), lower(Text(&aPart, 2)), aTargetType))
          lookUp(targetTypes(), lower(Text(&aPart, 1)), aTargetType);
        anObject->SetDatumTargetType(aTargetType);
        const std::string aNumber = Text(&aPart, 5).ToCString();
        int aValue = 0;
        for (const char aChar : aNumber)
        {
          if (std::isdigit(static_cast<unsigned char>(aChar)) && aValue < 100000)
            aValue = aValue * 10 + (aChar - '0');
        }
        anObject->SetDatumTargetNumber(aValue);
        TCollection_AsciiString aName = Text(&aPart, 1);
        const auto aRelated = myRelated.find(aTarget.get());
        if (aRelated != myRelated.end())
        {
          for (const Entity& aDatum : aRelated->second)
          {
            if (const Part* aDatumPart = FindPart(aDatum, "DATUM"))
              aName = Text(aDatumPart, aDatum->IsComplex() ? 1 : 5);
          }
        }
        anObject->SetName(hText(aName));
        targetParameters(aTarget, *anObject);
        const TDF_Label aLabel = myDimTol->AddDatum();
        myDimTol->SetDatum(shapeLabels(aTarget), aLabel);
        XCAFDoc_Datum::Set(aLabel)->SetObject(anObject);
        bind(aTarget, aLabel, Text(&aPart, 1));
      }
      catch (const Standard_Failure& theFailure)
      {
        myContext.AddFail(aTarget, (std::string("PMI not read: ") + theFailure.GetMessageString()).c_str());
      }
    }
  }
}

bool Reader::dimensionValues(const Entity& theDimension, XCAFDimTolObjects_DimensionObject& theObject)
{
  // The values: the shape dimension representation of the dimension's
  // characteristic representation.
  const std::vector<Entity>& aRepresentations = linked(myValueRepresentations, theDimension);
  const Entity aRepresentation = aRepresentations.empty() ? Entity() : aRepresentations.front();
  const Part* aRepresentationPart = StepRead_Products::RepresentationPart(aRepresentation);
  if (aRepresentationPart == nullptr)
    return false;
  const Entity aUnits = Ref(aRepresentationPart, 3);
  if (!aUnits.IsNull() && aUnits != myUnits)
    myContext.SetUnits(aUnits);
  double aNominal = 0.0, aLower = 0.0, anUpper = 0.0;
  bool hasNominal = false, hasLower = false, hasUpper = false;
  for (const Entity& anItem : Refs(aRepresentationPart, 2))
  {
    double aValue = 0.0;
    if (!measure(anItem, myContext, aValue))
      continue;
    const std::string aName = lower(Name(anItem));
    if (aName == "lower limit")
      aLower = aValue, hasLower = true;
    else if (aName == "upper limit")
      anUpper = aValue, hasUpper = true;
    else
      aNominal = aValue, hasNominal = true;
    // Qualifiers: minimum, maximum, average, and the decimal places.
    const Part* aQualified = FindPart(anItem, "QUALIFIED_REPRESENTATION_ITEM");
    for (const Entity& aQualifier : Refs(aQualified, aQualified != nullptr && !anItem->IsComplex() ? 2 : 1))
    {
      if (const Part* aType = FindPart(aQualifier, "TYPE_QUALIFIER"))
      {
        const std::string aText = lower(Text(aType, 1));
        if (aText == "minimum")
          theObject.SetQualifier(XCAFDimTolObjects_DimensionQualifier_Min);
        else if (aText == "maximum")
          theObject.SetQualifier(XCAFDimTolObjects_DimensionQualifier_Max);
        else if (aText == "average")
          theObject.SetQualifier(XCAFDimTolObjects_DimensionQualifier_Avg);
      }
      else if (const Part* aFormat = FindPart(aQualifier, "VALUE_FORMAT_TYPE_QUALIFIER"))
      {
        // "NR2 l.r": l digits before the point, r after.
        const std::string aText = Text(aFormat, 1).ToCString();
        const size_t aSpace = aText.find(' '), aDot = aText.find('.');
        if (aSpace != std::string::npos && aDot != std::string::npos && aDot > aSpace + 1 && aDot - aSpace <= 3
            && aText.size() - aDot >= 2 && aText.size() - aDot <= 3)
        {
          try
          {
            theObject.SetNbOfDecimalPlaces(std::stoi(aText.substr(aSpace + 1, aDot - aSpace - 1)),
                                           std::stoi(aText.substr(aDot + 1)));
          }
          catch (const std::exception&)
          {
            myContext.AddWarning(aQualifier, "Value format not understood");
          }
        }
      }
    }
  }
  if (!aUnits.IsNull() && aUnits != myUnits && !myUnits.IsNull())
    myContext.SetUnits(myUnits);
  if (hasLower && hasUpper && !hasNominal)
  {
    quorvane::handle<TColStd_HArray1OfReal> aValues = new TColStd_HArray1OfReal(1, 2);
    aValues->SetValue(1, aLower);
    aValues->SetValue(2, anUpper);
    theObject.SetValues(aValues);
  }
  else if (hasNominal)
    theObject.SetValue(aNominal);
  return hasNominal || (hasLower && hasUpper);
}

void Reader::readDimensions()
{
  // Plus/minus tolerances and fits of each dimension.
  std::unordered_map<Key, Entity> aRanges;
  for (const Entity& aTolerance : myIndex.Of("PLUS_MINUS_TOLERANCE"))
  {
    const Part* aPart = FindPart(aTolerance, "PLUS_MINUS_TOLERANCE");
    const Entity aDimension = Ref(aPart, 2);
    if (!aDimension.IsNull())
      aRanges[aDimension.get()] = Ref(aPart, 1);
  }

  const std::vector<std::pair<const char*, bool>> aKinds = { { "DIMENSIONAL_SIZE", true },
                                                             { "ANGULAR_SIZE", true },
                                                             { "DIMENSIONAL_SIZE_WITH_PATH", true },
                                                             { "DIMENSIONAL_LOCATION", false },
                                                             { "ANGULAR_LOCATION", false },
                                                             { "DIMENSIONAL_LOCATION_WITH_PATH", false },
                                                             { "DIRECTED_DIMENSIONAL_LOCATION", false } };
  std::unordered_set<Key> aDone;
  for (const auto& [aType, isSize] : aKinds)
  {
    for (const Entity& aDimension : myIndex.Of(aType))
    {
      try
      {
        if (!aDone.insert(aDimension.get()).second)
          continue;
        if (myContext.UserBreak())
          return;
        const Part* aPart = isSize ? basePart(aDimension, "DIMENSIONAL_SIZE", THE_SIZE_SUBTYPES)
                                   : basePart(aDimension, "DIMENSIONAL_LOCATION", THE_LOCATION_SUBTYPES);
        // DIMENSIONAL_SIZE (applies_to, name); DIMENSIONAL_LOCATION (name,
        // description, relating_shape_aspect, related_shape_aspect)
        const TCollection_AsciiString aName = Text(aPart, isSize ? 2 : 1);
        const Entity aFirst = Ref(aPart, isSize ? 1 : 3);
        if (aPart == nullptr || aFirst.IsNull())
        {
          myContext.AddFail(aDimension, "Dimension without the shape aspect it applies to: skipped");
          continue;
        }
        quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
        XCAFDimTolObjects_DimensionType aKind = XCAFDimTolObjects_DimensionType_CommonLabel;
        const bool isAngular = aDimension->IsKind(isSize ? "ANGULAR_SIZE" : "ANGULAR_LOCATION");
        if (isAngular)
        {
          aKind = isSize ? XCAFDimTolObjects_DimensionType_Size_Angular : XCAFDimTolObjects_DimensionType_Location_Angular;
          // angle_selection: small, equal, large
          const TCollection_AsciiString aSelection =
            Enum(ownField(aDimension, isSize ? "ANGULAR_SIZE" : "ANGULAR_LOCATION", isSize ? 2 : 4, 1));
          if (aSelection.IsEqual("SMALL"))
            anObject->SetAngularQualifier(XCAFDimTolObjects_AngularQualifier_Small);
          else if (aSelection.IsEqual("LARGE"))
            anObject->SetAngularQualifier(XCAFDimTolObjects_AngularQualifier_Large);
          else if (aSelection.IsEqual("EQUAL"))
            anObject->SetAngularQualifier(XCAFDimTolObjects_AngularQualifier_Equal);
        }
        else if (aDimension->IsKind(isSize ? "DIMENSIONAL_SIZE_WITH_PATH" : "DIMENSIONAL_LOCATION_WITH_PATH"))
          aKind = isSize ? XCAFDimTolObjects_DimensionType_Size_WithPath : XCAFDimTolObjects_DimensionType_Location_WithPath;
        else if (aDimension->IsKind("DIRECTED_DIMENSIONAL_LOCATION"))
          aKind = XCAFDimTolObjects_DimensionType_Location_Oriented;
        else if (!lookUp(isSize ? sizeTypes() : locationTypes(), lower(aName), aKind))
          myContext.AddWarning(aDimension, "Dimension of an unknown kind: kept as a label");
        anObject->SetType(aKind);
        try
        {
          dimensionValues(aDimension, *anObject);
        }
        catch (const Standard_Failure& theFailure)
        {
          myContext.AddFail(aDimension, (std::string("Dimension values not read: ") + theFailure.GetMessageString()).c_str());
        }

        // Tolerances: a value range, or a class of fit.
        const auto aRange = aRanges.find(aDimension.get());
        if (aRange != aRanges.end())
        {
          if (const Part* aValues = FindPart(aRange->second, "TOLERANCE_VALUE"))
          {
            double aLower = 0.0, anUpper = 0.0;
            if (measure(Ref(aValues, 1), myContext, aLower) && measure(Ref(aValues, 2), myContext, anUpper))
            {
              anObject->SetLowerTolValue(aLower);
              anObject->SetUpperTolValue(anUpper);
            }
            else
              myContext.AddFail(aRange->second, "Tolerance value without its two bounds");
          }
          else if (const Part* aFit = FindPart(aRange->second, "LIMITS_AND_FITS"))
          {
            // (form_variance, zone_variance, grade, source)
            const std::string aForm = Text(aFit, 1).ToCString();
            const bool isHole = lower(Text(aFit, 2)) == "hole";
            static const char* const THE_FORMS[] = { "", "A", "B", "C", "CD", "D", "E", "EF", "F", "FG",
                                                    "G", "H", "JS", "J", "K", "M", "N", "P", "R", "S",
                                                    "T", "U", "V", "X", "Y", "Z", "ZA", "ZB", "ZC" };
            std::string aLetters, aDigits;
            for (const char aChar : aForm)
              (std::isdigit(static_cast<unsigned char>(aChar)) ? aDigits : aLetters) += static_cast<char>(std::toupper(aChar));
            int aForm_ = 0;
            for (int i = 1; i < static_cast<int>(std::size(THE_FORMS)); ++i)
            {
              if (aLetters == THE_FORMS[i])
                aForm_ = i;
            }
            const int aGrade = aDigits.empty() || aDigits.size() > 2 ? -1 : std::stoi(aDigits) + 1;
            if (aForm_ != 0 && aGrade >= 0 && aGrade <= XCAFDimTolObjects_DimensionGrade_IT18)
              anObject->SetClassOfTolerance(isHole, static_cast<XCAFDimTolObjects_DimensionFormVariance>(aForm_),
                                            static_cast<XCAFDimTolObjects_DimensionGrade>(aGrade));
            else
              myContext.AddWarning(aRange->second, "Class of fit not understood");
          }
        }

        const TDF_Label aLabel = myDimTol->AddDimension();
        TDF_LabelSequence aSecond;
        if (!isSize)
          aSecond = shapeLabels(Ref(aPart, 4));
        myDimTol->SetDimension(shapeLabels(aFirst), aSecond, aLabel);
        anObject->SetSemanticName(hText(aName));
        XCAFDoc_Dimension::Set(aLabel)->SetObject(anObject);
        bind(aDimension, aLabel, aName);
      }
      catch (const Standard_Failure& theFailure)
      {
        myContext.AddFail(aDimension, (std::string("PMI not read: ") + theFailure.GetMessageString()).c_str());
      }
    }
  }
}

void Reader::datumReferences(const Entity& theTolerance, const std::vector<Entity>& theSystems, const TDF_Label& theLabel)
{
  // A datum system lists its compartments by precedence; a compartment
  // holds one datum or several making a common datum, each with its
  // modifiers. Older files give datum references with their precedence.
  struct Reference
  {
    Entity Datum;
    int Position;
    const StepData_Field* Modifiers;
  };
  std::vector<Reference> aReferences;
  for (const Entity& aSystem : theSystems)
  {
    if (const Part* aReference = FindPart(aSystem, "DATUM_REFERENCE"))
    {
      int aPrecedence = 0;
      Integer(Field(aReference, 1), aPrecedence);
      aReferences.push_back({ Ref(aReference, 2), aPrecedence, nullptr });
      continue;
    }
    const Part* aPart = FindPart(aSystem, "DATUM_SYSTEM");
    if (aPart == nullptr)
    {
      myContext.AddFail(theTolerance, "Datum reference that is no datum system: skipped");
      continue;
    }
    const std::vector<Entity> aCompartments = Refs(aPart, 5);
    for (size_t i = 0; i < aCompartments.size(); ++i)
    {
      // (name, description, of_shape, product_definitional, base, modifiers)
      const Part* aCompartment = basePart(aCompartments[i], "GENERAL_DATUM_REFERENCE",
                                          { "DATUM_REFERENCE_COMPARTMENT", "DATUM_REFERENCE_ELEMENT" });
      const int aPosition = static_cast<int>(i + 1);
      if (const Entity aBase = Ref(aCompartment, 5); !aBase.IsNull())
        aReferences.push_back({ aBase, aPosition, Field(aCompartment, 6) });
      for (const Entity& anElement : Refs(aCompartment, 5))
      {
        const Part* anElementPart = basePart(anElement, "GENERAL_DATUM_REFERENCE", { "DATUM_REFERENCE_ELEMENT" });
        aReferences.push_back({ Ref(anElementPart, 5), aPosition, Field(anElementPart, 6) });
      }
    }
  }

  for (const Reference& aReference : aReferences)
  {
    const TDF_Label aDatum = labelOf(aReference.Datum);
    if (aDatum.IsNull())
    {
      myContext.AddWarning(theTolerance, "Datum reference to no datum read: skipped");
      continue;
    }
    myDimTol->SetDatumToGeomTol(aDatum, theLabel);
    // The datum object keeps the position and modifiers of its first use.
    const quorvane::handle<XCAFDoc_Datum> anAttribute = XCAFDoc_Datum::Set(aDatum);
    quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = anAttribute->GetObject();
    if (anObject.IsNull() || anObject->GetPosition() != 0)
      continue;
    anObject->SetPosition(aReference.Position);
    for (int i = 1; i <= NbItems(aReference.Modifiers); ++i)
    {
      const StepData_Field& aModifier = aReference.Modifiers->Item(i);
      XCAFDimTolObjects_DatumSingleModif aSingle;
      if (aModifier.Kind() == StepData_ParamKind_Typed && aModifier.NbItems() == 1
          && lookUp(datumModifiers(), Enum(&aModifier.Item(1)).ToCString(), aSingle))
        anObject->AddModifier(aSingle);
      else if (const Part* aWithValue = FindPart(Ref(&aModifier), "DATUM_REFERENCE_MODIFIER_WITH_VALUE"))
      {
        // (modifier_type, modifier_value)
        static const std::map<std::string, XCAFDimTolObjects_DatumModifWithValue> THE_KINDS = {
          { "CIRCULAR_OR_CYLINDRICAL", XCAFDimTolObjects_DatumModifWithValue_CircularOrCylindrical },
          { "DISTANCE", XCAFDimTolObjects_DatumModifWithValue_Distance },
          { "PROJECTED", XCAFDimTolObjects_DatumModifWithValue_Projected },
          { "SPHERICAL", XCAFDimTolObjects_DatumModifWithValue_Spherical },
        };
        XCAFDimTolObjects_DatumModifWithValue aKind;
        double aValue = 0.0;
        if (lookUp(THE_KINDS, Enum(Field(aWithValue, 1)).ToCString(), aKind)
            && measure(Ref(aWithValue, 2), myContext, aValue))
          anObject->SetModifierWithValue(aKind, aValue);
      }
    }
    anAttribute->SetObject(anObject);
  }
}

void Reader::readTolerances()
{
  // Zones: the form of each tolerance's zone and its definitions.
  std::unordered_map<Key, Entity> aZones;
  for (const Entity& aZone : myIndex.Of("TOLERANCE_ZONE"))
  {
    // (name, description, of_shape, product_definitional, defining_tolerance, form)
    const Part* aPart = FindPart(aZone, "TOLERANCE_ZONE");
    for (const Entity& aTolerance : Refs(aPart, aZone->IsComplex() ? 1 : 5))
      aZones[aTolerance.get()] = aZone;
  }
  std::unordered_map<Key, Entity> aZoneDefinitions;
  for (const char* aType : { "PROJECTED_ZONE_DEFINITION", "RUNOUT_ZONE_DEFINITION", "NON_UNIFORM_ZONE_DEFINITION" })
  {
    for (const Entity& aDefinition : myIndex.Of(aType))
    {
      if (const Entity aZone = Ref(&aDefinition->PartValue(1), 1); !aZone.IsNull())
        aZoneDefinitions[aZone.get()] = aDefinition;
    }
  }

  for (int anEntityIndex = 1; anEntityIndex <= myContext.Model()->NbEntities(); ++anEntityIndex)
  {
    const Entity aTolerance = quorvane::handle<StepData_Entity>::DownCast(myContext.Model()->Value(anEntityIndex));
    if (aTolerance.IsNull() || !isTolerance(aTolerance))
      continue;
    try
    {
      if (myContext.UserBreak())
        return;
      quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> anObject = new XCAFDimTolObjects_GeomToleranceObject();
      // GEOMETRIC_TOLERANCE (name, description, magnitude, toleranced_shape_aspect)
      const Part* aPart = FindPart(aTolerance, "GEOMETRIC_TOLERANCE");
      std::vector<Entity> aSystems;
      for (int i = 1; i <= aTolerance->NbParts(); ++i)
      {
        const Part& aSome = aTolerance->PartValue(i);
        const std::string aType = aSome.Type.ToCString();
        XCAFDimTolObjects_GeomToleranceType aKind;
        if (lookUp(toleranceTypes(), aType, aKind))
          anObject->SetType(aKind);
        if (!aTolerance->IsComplex())
        {
          // A simple instance: the tolerance's attributes, then the datum
          // systems of the types that take them.
          aPart = &aSome;
          for (const Entity& aSystem : Refs(aPart, 5))
            aSystems.push_back(aSystem);
        }
        else if (aType == "GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE")
          aSystems = Refs(&aSome, 1);
        else if (aType == "GEOMETRIC_TOLERANCE_WITH_MODIFIERS")
        {
          for (int k = 1; k <= NbItems(Field(&aSome, 1)); ++k)
          {
            const std::string aText = Enum(&Field(&aSome, 1)->Item(k)).ToCString();
            XCAFDimTolObjects_GeomToleranceModif aModifier;
            if (aText == "MAXIMUM_MATERIAL_REQUIREMENT")
              anObject->SetMaterialRequirementModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_M);
            else if (aText == "LEAST_MATERIAL_REQUIREMENT")
              anObject->SetMaterialRequirementModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_L);
            else if (lookUp(toleranceModifiers(), aText, aModifier))
              anObject->AddModifier(aModifier);
            else
              myContext.AddWarning(aTolerance, "Unknown tolerance modifier: skipped");
          }
        }
        else if (aType == "MODIFIED_GEOMETRIC_TOLERANCE")
        {
          const TCollection_AsciiString aText = Enum(Field(&aSome, 1));
          if (aText.IsEqual("MAXIMUM_MATERIAL_CONDITION"))
            anObject->SetMaterialRequirementModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_M);
          else if (aText.IsEqual("LEAST_MATERIAL_CONDITION"))
            anObject->SetMaterialRequirementModifier(XCAFDimTolObjects_GeomToleranceMatReqModif_L);
        }
        else if (aType == "GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE")
        {
          double aMaximum = 0.0;
          if (measure(Ref(&aSome, 1), myContext, aMaximum))
            anObject->SetMaxValueModifier(aMaximum);
        }
      }
      const TCollection_AsciiString aName = Text(aPart, 1);
      double aValue = 0.0;
      if (measure(Ref(aPart, 3), myContext, aValue))
        anObject->SetValue(aValue);
      else
        myContext.AddWarning(aTolerance, "Geometric tolerance without a magnitude");

      Entity aTarget = Ref(aPart, 4);
      if (aTarget.IsNull())
        myContext.AddWarning(aTolerance, "Geometric tolerance without its toleranced shape aspect");
      else if (aTarget->IsKind("ALL_AROUND_SHAPE_ASPECT"))
        anObject->AddModifier(XCAFDimTolObjects_GeomToleranceModif_All_Around);

      const auto aZone = aZones.find(aTolerance.get());
      if (aZone != aZones.end())
      {
        const Part* aZonePart = FindPart(aZone->second, "TOLERANCE_ZONE");
        const std::string aForm = lower(Text(FindPart(Ref(aZonePart, aZone->second->IsComplex() ? 2 : 6),
                                                      "TOLERANCE_ZONE_FORM"), 1));
        if (aForm == "cylindrical or circular")
          anObject->SetTypeOfValue(XCAFDimTolObjects_GeomToleranceTypeValue_Diameter);
        else if (aForm == "spherical")
          anObject->SetTypeOfValue(XCAFDimTolObjects_GeomToleranceTypeValue_SphericalDiameter);
        const auto aDefinition = aZoneDefinitions.find(aZone->second.get());
        if (aDefinition != aZoneDefinitions.end())
        {
          if (aDefinition->second->IsKind("PROJECTED_ZONE_DEFINITION"))
          {
            // (zone, boundaries, projection_end, projected_length)
            anObject->SetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif_Projected);
            double aLength = 0.0;
            if (measure(Ref(&aDefinition->second->PartValue(1), 4), myContext, aLength))
              anObject->SetValueOfZoneModifier(aLength);
          }
          else if (aDefinition->second->IsKind("RUNOUT_ZONE_DEFINITION"))
            anObject->SetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif_Runout);
          else
            anObject->SetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif_NonUniform);
        }
      }

      const TDF_Label aLabel = myDimTol->AddGeomTolerance();
      // A tolerance of a dimension applies to what the dimension measures.
      TDF_LabelSequence aShapes;
      if (!aTarget.IsNull() && isDimension(aTarget))
      {
        const TDF_Label aDimension = labelOf(aTarget);
        TDF_LabelSequence aFirst, aSecond;
        if (!aDimension.IsNull() && XCAFDoc_DimTolTool::GetRefShapeLabel(aDimension, aFirst, aSecond))
        {
          aShapes.Append(aFirst);
          aShapes.Append(aSecond);
        }
      }
      else
        aShapes = shapeLabels(aTarget);
      myDimTol->SetGeomTolerance(aShapes, aLabel);
      anObject->SetSemanticName(hText(aName));
      XCAFDoc_GeomTolerance::Set(aLabel)->SetObject(anObject);
      bind(aTolerance, aLabel, aName);
      datumReferences(aTolerance, aSystems, aLabel);
    }
    catch (const Standard_Failure& theFailure)
    {
      myContext.AddFail(aTolerance, (std::string("PMI not read: ") + theFailure.GetMessageString()).c_str());
    }
  }
}

TopoDS_Shape Reader::occurrenceShape(const Entity& theOccurrence)
{
  // A placeholder marks where text goes: it has no geometry to show.
  if (theOccurrence->IsKind("ANNOTATION_PLACEHOLDER_OCCURRENCE"))
    return TopoDS_Shape();
  // Annotation occurrences are styled items (name, styles, item).
  const Part* aPart = FindPart(theOccurrence, "STYLED_ITEM");
  if (aPart == nullptr && !theOccurrence->IsComplex())
    aPart = &theOccurrence->PartValue(1);
  const Entity anItem = Ref(aPart, 3);
  if (anItem.IsNull())
    return TopoDS_Shape();
  if (anItem->IsKind("TESSELLATED_GEOMETRIC_SET") || anItem->IsKind("TESSELLATED_CURVE_SET")
      || anItem->IsKind("COMPLEX_TRIANGULATED_SURFACE_SET") || anItem->IsKind("TRIANGULATED_SURFACE_SET"))
    return StepRead_Tessellation::Shape(anItem, myContext);
  if (anItem->IsKind("GEOMETRIC_CURVE_SET") || anItem->IsKind("GEOMETRIC_SET"))
    return StepRead_Topology::Shape(anItem, myContext);
  const quorvane::handle<Geom_Curve> aCurve = StepRead_Geometry::Curve(anItem, myContext);
  if (aCurve.IsNull())
    return TopoDS_Shape();
  if (Precision::IsInfinite(aCurve->FirstParameter()) || Precision::IsInfinite(aCurve->LastParameter()))
  {
    myContext.AddWarning(theOccurrence, "Unbounded annotation curve: not shown");
    return TopoDS_Shape();
  }
  BRepBuilderAPI_MakeEdge anEdge(aCurve);
  return anEdge.IsDone() ? TopoDS_Shape(anEdge.Edge()) : TopoDS_Shape();
}

TopoDS_Shape Reader::calloutShape(const Entity& theCallout)
{
  // DRAUGHTING_CALLOUT (name, contents): annotation occurrences, or other
  // callouts.
  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  bool isEmpty = true;
  std::unordered_set<Key> aVisited;
  std::vector<std::pair<Entity, int>> aStack{ { theCallout, 0 } };
  while (!aStack.empty())
  {
    const auto [anEntity, aDepth] = aStack.back();
    aStack.pop_back();
    if (!aVisited.insert(anEntity.get()).second)
      continue;
    if (const Part* aCallout = FindPart(anEntity, "DRAUGHTING_CALLOUT"))
    {
      if (aDepth > THE_MAX_NESTING)
      {
        myContext.AddFail(anEntity, "Callouts nested too deep: not shown");
        continue;
      }
      for (const Entity& aContent : Refs(aCallout, anEntity->IsComplex() ? 1 : 2))
        aStack.emplace_back(aContent, aDepth + 1);
      continue;
    }
    const TopoDS_Shape aShape = occurrenceShape(anEntity);
    if (!aShape.IsNull())
    {
      aBuilder.Add(aCompound, aShape);
      isEmpty = false;
    }
  }
  return isEmpty ? TopoDS_Shape() : TopoDS_Shape(aCompound);
}

void Reader::readPresentations()
{
  // The PMI each callout presents: the semantic object a draughting model
  // item association names, directly or through its datum feature.
  std::vector<Entity> aCallouts;
  std::unordered_set<Key> aKnown;
  for (const Entity& aCallout : myIndex.Of("DRAUGHTING_CALLOUT"))
  {
    if (aKnown.insert(aCallout.get()).second)
      aCallouts.push_back(aCallout);
  }
  for (const char* aType : { "DRAUGHTING_MODEL_ITEM_ASSOCIATION", "DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER" })
  {
    for (const Entity& anAssociation : myIndex.Of(aType))
    {
      // (name, description, definition, used_representation, identified_item)
      const Part* aPart = anAssociation->IsComplex() ? FindPart(anAssociation, "ITEM_IDENTIFIED_REPRESENTATION_USAGE")
                                                     : &anAssociation->PartValue(1);
      const Entity aDefinition = Ref(aPart, 3);
      const Entity anItem = Ref(aPart, 5);
      if (aDefinition.IsNull() || anItem.IsNull())
        continue;
      const TDF_Label aLabel = labelOf(aDefinition);
      if (aLabel.IsNull())
        continue;
      // ANNOTATION_PLACEHOLDER_OCCURRENCE (name, styles, item, role,
      // line_spacing): its geometric set places the text.
      const Part* aPlaceholder = FindPart(Ref(FindPart(anAssociation, "DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER"),
                                              anAssociation->IsComplex() ? 1 : 6),
                                          "ANNOTATION_PLACEHOLDER_OCCURRENCE");
      for (const Entity& anElement : Refs(FindPart(Ref(aPlaceholder, 3), "GEOMETRIC_SET"), 2))
      {
        gp_Ax2 anAxes;
        if (anElement->IsKind("AXIS2_PLACEMENT_3D") && StepRead_Geometry::Placement(anElement, myContext, anAxes))
        {
          myTextPoints.emplace(anItem.get(), anAxes.Location());
          break;
        }
      }
      TDF_LabelSequence& aLabels = myCalloutLabels[anItem.get()];
      bool isNew = true;
      for (const TDF_Label& aKnownLabel : aLabels)
        isNew = isNew && aKnownLabel != aLabel;
      if (isNew)
        aLabels.Append(aLabel);
      if (aKnown.insert(anItem.get()).second)
        aCallouts.push_back(anItem);
    }
  }

  // Annotation planes of the callouts.
  std::unordered_map<Key, gp_Ax2> aPlanes;
  for (const Entity& aPlane : myIndex.Of("ANNOTATION_PLANE"))
  {
    // (name, styles, item, elements)
    const Part* aPart = aPlane->IsComplex() ? nullptr : &aPlane->PartValue(1);
    Entity aPosition = Ref(aPart, 3);
    if (const Part* aSurface = FindPart(aPosition, "PLANE"))
      aPosition = Ref(aSurface, 2);
    gp_Ax2 anAxes;
    if (aPosition.IsNull() || !StepRead_Geometry::Placement(aPosition, myContext, anAxes))
      continue;
    for (const Entity& anElement : Refs(aPart, 4))
      aPlanes.emplace(anElement.get(), anAxes);
  }

  // A callout inside another is shown with it.
  std::unordered_set<Key> aContained;
  for (const Entity& aCallout : aCallouts)
  {
    const Part* aPart = FindPart(aCallout, "DRAUGHTING_CALLOUT");
    for (const Entity& aContent : Refs(aPart, aCallout->IsComplex() ? 1 : 2))
      aContained.insert(aContent.get());
  }

  for (const Entity& aCallout : aCallouts)
  {
    try
    {
      if (myContext.UserBreak())
        return;
      TDF_LabelSequence& aLabels = myCalloutLabels[aCallout.get()];
      if (aLabels.IsEmpty() && aContained.count(aCallout.get()) != 0)
        continue;
      const TopoDS_Shape aShape = calloutShape(aCallout);
      const quorvane::handle<TCollection_HAsciiString> aName = hText(Name(aCallout));
      if (aLabels.IsEmpty())
      {
        // Graphical PMI presenting nothing read: a dimension of no type
        // carrying the presentation alone.
        if (aShape.IsNull())
          continue;
        const TDF_Label aLabel = myDimTol->AddDimension();
        quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
        anObject->SetType(XCAFDimTolObjects_DimensionType_Location_None);
        anObject->SetPresentation(aShape, aName);
        const auto aPlane = aPlanes.find(aCallout.get());
        if (aPlane != aPlanes.end())
          anObject->SetPlane(aPlane->second);
        XCAFDoc_Dimension::Set(aLabel)->SetObject(anObject);
        bind(aCallout, aLabel, Name(aCallout));
        aLabels.Append(aLabel);
        continue;
      }
      for (const TDF_Label& aLabel : aLabels)
      {
        const auto setOn = [&](auto theAttribute) {
          if (theAttribute.IsNull())
            return;
          auto anObject = theAttribute->GetObject();
          if (anObject.IsNull())
            return;
          if (!aShape.IsNull())
            anObject->SetPresentation(aShape, aName);
          const auto aPlane = aPlanes.find(aCallout.get());
          if (aPlane != aPlanes.end())
            anObject->SetPlane(aPlane->second);
          const auto aPoint = myTextPoints.find(aCallout.get());
          if (aPoint != myTextPoints.end())
            anObject->SetPointTextAttach(aPoint->second);
          theAttribute->SetObject(anObject);
        };
        quorvane::handle<XCAFDoc_Dimension> aDimension;
        quorvane::handle<XCAFDoc_GeomTolerance> aTolerance;
        quorvane::handle<XCAFDoc_Datum> aDatum;
        if (aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), aDimension))
          setOn(aDimension);
        else if (aLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), aTolerance))
          setOn(aTolerance);
        else if (aLabel.FindAttribute(XCAFDoc_Datum::GetID(), aDatum))
          setOn(aDatum);
      }
    }
    catch (const Standard_Failure& theFailure)
    {
      myContext.AddFail(aCallout, (std::string("PMI not read: ") + theFailure.GetMessageString()).c_str());
    }
  }
}

void Reader::clippingPlanes(const Entity& theCamera, TDF_LabelSequence& thePlanes)
{
  // CAMERA_MODEL_D3_MULTI_CLIPPING adds shape_clipping: planes, and
  // intersections or unions of further clipping sets.
  const Part* aClipping = FindPart(theCamera, "CAMERA_MODEL_D3_MULTI_CLIPPING");
  if (aClipping == nullptr)
    return;
  std::unordered_set<Key> aVisited;
  std::vector<std::pair<Entity, int>> aStack;
  for (const Entity& anItem : Refs(aClipping, theCamera->IsComplex() ? 1 : 4))
    aStack.emplace_back(anItem, 0);
  while (!aStack.empty())
  {
    const auto [anItem, aDepth] = aStack.back();
    aStack.pop_back();
    if (!aVisited.insert(anItem.get()).second)
      continue;
    if (const Part* aPlane = FindPart(anItem, "PLANE"))
    {
      gp_Ax2 anAxes;
      if (!StepRead_Geometry::Placement(Ref(aPlane, 2), myContext, anAxes))
        continue;
      thePlanes.Append(myPlanes->AddClippingPlane(gp_Pln(gp_Ax3(anAxes)), new TCollection_HAsciiString(Text(aPlane, 1))));
      continue;
    }
    // CAMERA_MODEL_D3_MULTI_CLIPPING_INTERSECTION / _UNION (name, shape_clipping)
    if (aDepth > THE_MAX_NESTING)
    {
      myContext.AddFail(anItem, "Clipping sets nested too deep: not read");
      continue;
    }
    if (!anItem->IsComplex())
    {
      for (const Entity& aChild : Refs(&anItem->PartValue(1), 2))
        aStack.emplace_back(aChild, aDepth + 1);
    }
  }
}

void Reader::readViews()
{
  // The draughting models showing each camera: their callouts are the PMI
  // of the view.
  std::unordered_map<Key, std::vector<Entity>> aModelsOf;
  for (const Entity& aModel : myIndex.Of("DRAUGHTING_MODEL"))
  {
    for (const Entity& anItem : itemsOf(aModel))
      aModelsOf[anItem.get()].push_back(aModel);
  }

  std::unordered_set<Key> aDone;
  for (const char* aType : { "CAMERA_MODEL_D3", "CAMERA_MODEL_D3_MULTI_CLIPPING", "CAMERA_MODEL_D3_WITH_HLHSR" })
  {
    for (const Entity& aCamera : myIndex.Of(aType))
    {
      try
      {
        if (!aDone.insert(aCamera.get()).second || myContext.UserBreak())
          continue;
        // CAMERA_MODEL_D3 (name, view_reference_system, perspective_of_volume)
        const Part* aPart = basePart(aCamera, "CAMERA_MODEL_D3", { "CAMERA_MODEL_D3_MULTI_CLIPPING", "CAMERA_MODEL_D3_WITH_HLHSR" });
        if (aCamera->IsComplex())
          aPart = FindPart(aCamera, "CAMERA_MODEL_D3");
        gp_Ax2 aSystem;
        const Entity aVolume = Ref(aPart, 3);
        const Part* aVolumePart = FindPart(aVolume, "VIEW_VOLUME");
        if (aPart == nullptr || !StepRead_Geometry::Placement(Ref(aPart, 2), myContext, aSystem) || aVolumePart == nullptr)
        {
          myContext.AddFail(aCamera, "Camera without its placement or view volume: view skipped");
          continue;
        }
        quorvane::handle<XCAFView_Object> anObject = new XCAFView_Object();
        TCollection_AsciiString aName = Text(FindPart(aCamera, "REPRESENTATION_ITEM"), 1);
        if (aName.IsEmpty() && !aCamera->IsComplex())
          aName = Text(aPart, 1);
        anObject->SetName(hText(aName));
        // VIEW_VOLUME (projection_type, projection_point, view_plane_distance,
        // front_plane_distance, front_plane_clipping, back_plane_distance,
        // back_plane_clipping, view_volume_sides_clipping, view_window)
        const TCollection_AsciiString aProjection = Enum(Field(aVolumePart, 1));
        anObject->SetType(aProjection.IsEqual("PARALLEL") ? XCAFView_ProjectionType_Parallel
                                                          : XCAFView_ProjectionType_Central);
        anObject->SetProjectionPoint(aSystem.Location());
        anObject->SetViewDirection(aSystem.Direction());
        anObject->SetUpDirection(aSystem.YDirection());
        const double aLength = myContext.LengthFactor();
        double aValue = 0.0;
        if (Real(Field(aVolumePart, 3), aValue))
          anObject->SetZoomFactor(aValue * aLength);
        if (Logical(Field(aVolumePart, 5), false) && Real(Field(aVolumePart, 4), aValue))
          anObject->SetFrontPlaneDistance(aValue * aLength);
        if (Logical(Field(aVolumePart, 7), false) && Real(Field(aVolumePart, 6), aValue))
          anObject->SetBackPlaneDistance(aValue * aLength);
        anObject->SetViewVolumeSidesClipping(Logical(Field(aVolumePart, 8), false));
        // PLANAR_BOX (name, size_in_x, size_in_y, placement)
        if (const Part* aWindow = FindPart(Ref(aVolumePart, 9), "PLANAR_BOX"))
        {
          if (Real(Field(aWindow, 2), aValue))
            anObject->SetWindowHorizontalSize(aValue * aLength);
          if (Real(Field(aWindow, 3), aValue))
            anObject->SetWindowVerticalSize(aValue * aLength);
        }

        TDF_LabelSequence aPlanes, aGDTs, aShapes;
        clippingPlanes(aCamera, aPlanes);
        TDF_LabelMap aSeen;
        const auto aModels = aModelsOf.find(aCamera.get());
        if (aModels != aModelsOf.end())
        {
          for (const Entity& aModel : aModels->second)
          {
            for (const Entity& anItem : itemsOf(aModel))
            {
              std::vector<Entity> aShown{ anItem };
              // Annotation planes hold their callouts (name, styles, item, elements).
              if (anItem->IsKind("ANNOTATION_PLANE") && !anItem->IsComplex())
                aShown = Refs(&anItem->PartValue(1), 4);
              for (const Entity& aCallout : aShown)
              {
                const auto aLabels = myCalloutLabels.find(aCallout.get());
                if (aLabels == myCalloutLabels.end())
                  continue;
                for (const TDF_Label& aLabel : aLabels->second)
                {
                  if (aSeen.Add(aLabel))
                    aGDTs.Append(aLabel);
                }
              }
            }
          }
        }
        const TDF_Label aLabel = myViews->AddView();
        XCAFDoc_View::Set(aLabel)->SetObject(anObject);
        myViews->SetView(aShapes, aGDTs, aPlanes, aLabel);
        if (!aName.IsEmpty())
          TDataStd_Name::Set(aLabel, TCollection_ExtendedString(aName.ToCString(), Standard_True));
      }
      catch (const Standard_Failure& theFailure)
      {
        myContext.AddFail(aCamera, (std::string("PMI not read: ") + theFailure.GetMessageString()).c_str());
      }
    }
  }
}

void StepRead_Pmi::Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext)
{
  if (theDocument.IsNull() || theContext.Model().IsNull())
    return;
  Reader aReader(theDocument, theContext);
  aReader.Perform();
}
