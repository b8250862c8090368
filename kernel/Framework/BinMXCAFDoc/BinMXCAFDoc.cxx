#include <BinMXCAFDoc.hxx>

#include <BinMDF_Exchange.pxx>
#include <TDF_LabelSequence.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_AssemblyItemRef.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_Color.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTol.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_LengthUnit.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_Material.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_NoteBalloon.hxx>
#include <XCAFDoc_NoteBinData.hxx>
#include <XCAFDoc_NoteComment.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeMapTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XCAFDoc_Volume.hxx>

namespace
{
  using namespace BinMDF_Exchange;

  //! An optional value: a flag, then the value when the flag is set.
  template <class TheValue, class TheField>
  Standard_Boolean optional(BinMDF_Archive& theArchive, const char* theFlag, Standard_Boolean& theIsSet,
                            TheValue& theValue, TheField theField)
  {
    return theArchive.Flag(theFlag, theIsSet) && (!theIsSet || theField(theValue));
  }

  //! A sequence of enumeration values.
  template <class TheSequence, class TheEnum>
  Standard_Boolean enumSequence(BinMDF_Archive& theArchive, const char* theName, TheSequence& theValues,
                                const TheEnum theFirst, const TheEnum theLast)
  {
    Standard_Integer aCount = theValues.Length();
    if (!theArchive.BeginList(theName, aCount))
      return Standard_False;
    TheSequence aRead;
    for (Standard_Integer anIndex = 1; anIndex <= aCount; ++anIndex)
    {
      TheEnum aValue = theArchive.IsReading() ? theFirst : theValues.Value(anIndex);
      if (!theArchive.BeginItem() || !theArchive.Enum("value", aValue, theFirst, theLast) || !theArchive.EndItem())
        return Standard_False;
      aRead.Append(aValue);
    }
    if (theArchive.IsReading())
      theValues = aRead;
    return theArchive.EndList();
  }

  //! The plane, anchor point and text point a PMI object or a note is shown with.
  struct Anchors
  {
    Standard_Boolean HasPlane, HasPoint, HasText;
    gp_Ax2 Plane;
    gp_Pnt Point, Text;
  };

  Standard_Boolean anchors(BinMDF_Archive& theArchive, Anchors& theAnchors)
  {
    return optional(theArchive, "hasPlane", theAnchors.HasPlane, theAnchors.Plane,
                    [&](gp_Ax2& theV) { return theArchive.Ax2("plane", theV); })
        && optional(theArchive, "hasPoint", theAnchors.HasPoint, theAnchors.Point,
                    [&](gp_Pnt& theV) { return theArchive.Pnt("point", theV); })
        && optional(theArchive, "hasTextPoint", theAnchors.HasText, theAnchors.Text,
                    [&](gp_Pnt& theV) { return theArchive.Pnt("textPoint", theV); });
  }

  //! Where a PMI object is shown.
  Standard_Boolean placement(BinMDF_Archive& theArchive, XCAFDimTolObjects_Placement& theObject)
  {
    Anchors anAnchors{theObject.HasPlane(), theObject.HasPoint(), theObject.HasPointText(),
                      theObject.GetPlane(), theObject.GetPoint(), theObject.GetPointTextAttach()};
    TopoDS_Shape aPresentation = theObject.GetPresentation();
    quorvane::handle<TCollection_HAsciiString> aPresentationName = theObject.GetPresentationName();
    quorvane::handle<TCollection_HAsciiString> aSemanticName = theObject.GetSemanticName();
    if (!anchors(theArchive, anAnchors) || !theArchive.Shape("presentation", aPresentation)
        || !theArchive.Text("presentationName", aPresentationName) || !theArchive.Text("semanticName", aSemanticName))
      return Standard_False;
    if (theArchive.IsReading())
    {
      if (anAnchors.HasPlane)
        theObject.SetPlane(anAnchors.Plane);
      if (anAnchors.HasPoint)
        theObject.SetPoint(anAnchors.Point);
      if (anAnchors.HasText)
        theObject.SetPointTextAttach(anAnchors.Text);
      theObject.SetPresentation(aPresentation, aPresentationName);
      theObject.SetSemanticName(aSemanticName);
    }
    return Standard_True;
  }

  Standard_Boolean dimension(BinMDF_Archive& theArchive, XCAFDimTolObjects_DimensionObject& theObject)
  {
    XCAFDimTolObjects_DimensionType aType = theObject.GetType();
    quorvane::handle<TColStd_HArray1OfReal> aValues = theObject.GetValues();
    XCAFDimTolObjects_DimensionQualifier aQualifier = theObject.GetQualifier();
    XCAFDimTolObjects_AngularQualifier anAngular = theObject.GetAngularQualifier();
    Standard_Boolean isHole = Standard_False;
    XCAFDimTolObjects_DimensionFormVariance aVariance = XCAFDimTolObjects_DimensionFormVariance_None;
    XCAFDimTolObjects_DimensionGrade aGrade = XCAFDimTolObjects_DimensionGrade_IT01;
    theObject.GetClassOfTolerance(isHole, aVariance, aGrade);
    Standard_Integer aDecimals[2] = {0, 0};
    theObject.GetNbOfDecimalPlaces(aDecimals[0], aDecimals[1]);
    XCAFDimTolObjects_DimensionModifiersSequence aModifiers = theObject.GetModifiers();
    TopoDS_Shape aPath = theObject.GetPath();
    gp_Dir aDirection;
    Standard_Boolean hasDirection = theObject.GetDirection(aDirection);
    Standard_Boolean hasPoint2 = theObject.HasPoint2();
    gp_Pnt aPoint2 = theObject.GetPoint2();
    if (!theArchive.Enum("type", aType, XCAFDimTolObjects_DimensionType_Location_None,
                         XCAFDimTolObjects_DimensionType_DimensionPresentation)
        || !theArchive.Array("values", aValues)
        || !theArchive.Enum("qualifier", aQualifier, XCAFDimTolObjects_DimensionQualifier_None,
                            XCAFDimTolObjects_DimensionQualifier_Avg)
        || !theArchive.Enum("angularQualifier", anAngular, XCAFDimTolObjects_AngularQualifier_None,
                            XCAFDimTolObjects_AngularQualifier_Equal)
        || !theArchive.Flag("isHole", isHole)
        || !theArchive.Enum("formVariance", aVariance, XCAFDimTolObjects_DimensionFormVariance_None,
                            XCAFDimTolObjects_DimensionFormVariance_ZC)
        || !theArchive.Enum("grade", aGrade, XCAFDimTolObjects_DimensionGrade_IT01, XCAFDimTolObjects_DimensionGrade_IT18)
        || !theArchive.Int("decimalsLeft", aDecimals[0]) || !theArchive.Int("decimalsRight", aDecimals[1])
        || !enumSequence(theArchive, "modifiers", aModifiers, XCAFDimTolObjects_DimensionModif_ControlledRadius,
                         XCAFDimTolObjects_DimensionModif_Between)
        || !theArchive.Shape("path", aPath)
        || !optional(theArchive, "hasDirection", hasDirection, aDirection,
                     [&](gp_Dir& theV) { return theArchive.Dir("direction", theV); })
        || !optional(theArchive, "hasPoint2", hasPoint2, aPoint2, [&](gp_Pnt& theV) { return theArchive.Pnt("point2", theV); })
        || !placement(theArchive, theObject))
      return Standard_False;
    if (theArchive.IsReading())
    {
      theObject.SetType(aType);
      theObject.SetValues(aValues);
      theObject.SetQualifier(aQualifier);
      theObject.SetAngularQualifier(anAngular);
      theObject.SetClassOfTolerance(isHole, aVariance, aGrade);
      theObject.SetNbOfDecimalPlaces(aDecimals[0], aDecimals[1]);
      theObject.SetModifiers(aModifiers);
      theObject.SetPath(aPath);
      if (hasDirection)
        theObject.SetDirection(aDirection);
      if (hasPoint2)
        theObject.SetPoint2(aPoint2);
    }
    return Standard_True;
  }

  Standard_Boolean datum(BinMDF_Archive& theArchive, XCAFDimTolObjects_DatumObject& theObject)
  {
    quorvane::handle<TCollection_HAsciiString> aName = theObject.GetName();
    XCAFDimTolObjects_DatumModifiersSequence aModifiers = theObject.GetModifiers();
    XCAFDimTolObjects_DatumModifWithValue aModifier = XCAFDimTolObjects_DatumModifWithValue_None;
    Standard_Real aModifierValue = 0.0;
    theObject.GetModifierWithValue(aModifier, aModifierValue);
    Standard_Integer aPosition = theObject.GetPosition();
    Standard_Boolean isTarget = theObject.IsDatumTarget();
    XCAFDimTolObjects_DatumTargetType aTargetType = theObject.GetDatumTargetType();
    TopoDS_Shape aTarget = theObject.GetDatumTarget();
    Standard_Integer aTargetNumber = theObject.GetDatumTargetNumber();
    Standard_Boolean hasParams = theObject.HasDatumTargetParams();
    gp_Ax2 anAxis = theObject.GetDatumTargetAxis();
    Standard_Real aSize[2] = {theObject.GetDatumTargetLength(), theObject.GetDatumTargetWidth()};
    if (!theArchive.Text("name", aName)
        || !enumSequence(theArchive, "modifiers", aModifiers, XCAFDimTolObjects_DatumSingleModif_AnyCrossSection,
                         XCAFDimTolObjects_DatumSingleModif_Translation)
        || !theArchive.Enum("modifierWithValue", aModifier, XCAFDimTolObjects_DatumModifWithValue_None,
                            XCAFDimTolObjects_DatumModifWithValue_Spherical)
        || !theArchive.Real("modifierValue", aModifierValue) || !theArchive.Int("position", aPosition)
        || !theArchive.Flag("isTarget", isTarget)
        || !theArchive.Enum("targetType", aTargetType, XCAFDimTolObjects_DatumTargetType_Point,
                            XCAFDimTolObjects_DatumTargetType_Area)
        || !theArchive.Shape("target", aTarget) || !theArchive.Int("targetNumber", aTargetNumber)
        || !theArchive.Flag("hasTargetParams", hasParams)
        || (hasParams && (!theArchive.Ax2("targetAxis", anAxis) || !theArchive.Reals("targetSize", aSize, 2)))
        || !placement(theArchive, theObject))
      return Standard_False;
    if (theArchive.IsReading())
    {
      theObject.SetName(aName);
      theObject.SetModifiers(aModifiers);
      theObject.SetModifierWithValue(aModifier, aModifierValue);
      theObject.SetPosition(aPosition);
      theObject.IsDatumTarget(isTarget);
      theObject.SetDatumTargetType(aTargetType);
      theObject.SetDatumTarget(aTarget);
      theObject.SetDatumTargetNumber(aTargetNumber);
      if (hasParams)
      {
        theObject.SetDatumTargetAxis(anAxis);
        theObject.SetDatumTargetLength(aSize[0]);
        theObject.SetDatumTargetWidth(aSize[1]);
      }
    }
    return Standard_True;
  }

  Standard_Boolean tolerance(BinMDF_Archive& theArchive, XCAFDimTolObjects_GeomToleranceObject& theObject)
  {
    XCAFDimTolObjects_GeomToleranceType aType = theObject.GetType();
    XCAFDimTolObjects_GeomToleranceTypeValue aTypeOfValue = theObject.GetTypeOfValue();
    Standard_Real aValues[3] = {theObject.GetValue(), theObject.GetValueOfZoneModifier(), theObject.GetMaxValueModifier()};
    XCAFDimTolObjects_GeomToleranceMatReqModif aMaterial = theObject.GetMaterialRequirementModifier();
    XCAFDimTolObjects_GeomToleranceZoneModif aZone = theObject.GetZoneModifier();
    XCAFDimTolObjects_GeomToleranceModifiersSequence aModifiers = theObject.GetModifiers();
    Standard_Boolean hasAxis = theObject.HasAxis();
    gp_Ax2 anAxis = theObject.GetAxis();
    XCAFDimTolObjects_ToleranceZoneAffectedPlane aPlaneType = theObject.GetAffectedPlaneType();
    gp_Pln aPlane = theObject.GetAffectedPlane();
    if (!theArchive.Enum("type", aType, XCAFDimTolObjects_GeomToleranceType_None,
                         XCAFDimTolObjects_GeomToleranceType_TotalRunout)
        || !theArchive.Enum("typeOfValue", aTypeOfValue, XCAFDimTolObjects_GeomToleranceTypeValue_None,
                            XCAFDimTolObjects_GeomToleranceTypeValue_SphericalDiameter)
        || !theArchive.Reals("values", aValues, 3)
        || !theArchive.Enum("materialModifier", aMaterial, XCAFDimTolObjects_GeomToleranceMatReqModif_None,
                            XCAFDimTolObjects_GeomToleranceMatReqModif_L)
        || !theArchive.Enum("zoneModifier", aZone, XCAFDimTolObjects_GeomToleranceZoneModif_None,
                            XCAFDimTolObjects_GeomToleranceZoneModif_NonUniform)
        || !enumSequence(theArchive, "modifiers", aModifiers, XCAFDimTolObjects_GeomToleranceModif_Any_Cross_Section,
                         XCAFDimTolObjects_GeomToleranceModif_All_Over)
        || !optional(theArchive, "hasAxis", hasAxis, anAxis, [&](gp_Ax2& theV) { return theArchive.Ax2("axis", theV); })
        || !theArchive.Enum("affectedPlaneType", aPlaneType, XCAFDimTolObjects_ToleranceZoneAffectedPlane_None,
                            XCAFDimTolObjects_ToleranceZoneAffectedPlane_Orientation)
        || !theArchive.Pln("affectedPlane", aPlane) || !placement(theArchive, theObject))
      return Standard_False;
    if (theArchive.IsReading())
    {
      theObject.SetType(aType);
      theObject.SetTypeOfValue(aTypeOfValue);
      theObject.SetValue(aValues[0]);
      theObject.SetValueOfZoneModifier(aValues[1]);
      theObject.SetMaxValueModifier(aValues[2]);
      theObject.SetMaterialRequirementModifier(aMaterial);
      theObject.SetZoneModifier(aZone);
      theObject.SetModifiers(aModifiers);
      if (hasAxis)
        theObject.SetAxis(anAxis);
      theObject.SetAffectedPlane(aPlane, aPlaneType);
    }
    return Standard_True;
  }

  Standard_Boolean view(BinMDF_Archive& theArchive, XCAFView_Object& theObject)
  {
    quorvane::handle<TCollection_HAsciiString> aName = theObject.Name();
    XCAFView_ProjectionType aType = theObject.Type();
    gp_Pnt aPoint = theObject.ProjectionPoint();
    gp_Dir aView = theObject.ViewDirection(), anUp = theObject.UpDirection();
    Standard_Real aSizes[3] = {theObject.ZoomFactor(), theObject.WindowHorizontalSize(), theObject.WindowVerticalSize()};
    Standard_Boolean hasFront = theObject.HasFrontPlaneClipping(), hasBack = theObject.HasBackPlaneClipping();
    Standard_Real aFront = theObject.FrontPlaneDistance(), aBack = theObject.BackPlaneDistance();
    Standard_Boolean hasSides = theObject.HasViewVolumeSidesClipping();
    quorvane::handle<TCollection_HAsciiString> anExpression = theObject.ClippingExpression();
    Standard_Integer aNbPoints = theObject.NbGDTPoints();
    if (!theArchive.Text("name", aName)
        || !theArchive.Enum("type", aType, XCAFView_ProjectionType_NoCamera, XCAFView_ProjectionType_Parallel)
        || !theArchive.Pnt("projectionPoint", aPoint) || !theArchive.Dir("viewDirection", aView)
        || !theArchive.Dir("upDirection", anUp) || !theArchive.Reals("sizes", aSizes, 3)
        || !optional(theArchive, "hasFront", hasFront, aFront, [&](Standard_Real& theV) { return theArchive.Real("front", theV); })
        || !optional(theArchive, "hasBack", hasBack, aBack, [&](Standard_Real& theV) { return theArchive.Real("back", theV); })
        || !theArchive.Flag("sidesClipping", hasSides) || !theArchive.Text("clippingExpression", anExpression)
        || !theArchive.BeginList("gdtPoints", aNbPoints))
      return Standard_False;
    if (theArchive.IsReading() && aNbPoints > 0)
      theObject.CreateGDTPoints(aNbPoints);
    for (Standard_Integer anIndex = 1; anIndex <= aNbPoints; ++anIndex)
    {
      gp_Pnt aGdt = theArchive.IsReading() ? gp_Pnt() : theObject.GDTPoint(anIndex);
      if (!theArchive.BeginItem() || !theArchive.Pnt("point", aGdt) || !theArchive.EndItem())
        return Standard_False;
      if (theArchive.IsReading())
        theObject.SetGDTPoint(anIndex, aGdt);
    }
    if (!theArchive.EndList())
      return Standard_False;
    if (theArchive.IsReading())
    {
      theObject.SetName(aName);
      theObject.SetType(aType);
      theObject.SetProjectionPoint(aPoint);
      theObject.SetViewDirection(aView);
      theObject.SetUpDirection(anUp);
      theObject.SetZoomFactor(aSizes[0]);
      theObject.SetWindowHorizontalSize(aSizes[1]);
      theObject.SetWindowVerticalSize(aSizes[2]);
      if (hasFront)
        theObject.SetFrontPlaneDistance(aFront);
      if (hasBack)
        theObject.SetBackPlaneDistance(aBack);
      theObject.SetViewVolumeSidesClipping(hasSides);
      theObject.SetClippingExpression(anExpression);
    }
    return Standard_True;
  }

  //! An attribute holding a copy of a data object (or none).
  template <class TheAttribute, class TheObject>
  Standard_Boolean objectAttribute(BinMDF_Archive& theArchive, TheAttribute& theAttribute,
                                   Standard_Boolean (*theObjectFields)(BinMDF_Archive&, TheObject&))
  {
    quorvane::handle<TheObject> anObject = theArchive.IsReading() ? new TheObject() : theAttribute.GetObject();
    Standard_Boolean hasObject = !anObject.IsNull();
    if (!theArchive.Flag("hasObject", hasObject) || (hasObject && !theObjectFields(theArchive, *anObject)))
      return Standard_False;
    if (theArchive.IsReading() && hasObject)
      theAttribute.SetObject(anObject);
    return Standard_True;
  }

  Standard_Boolean exchangeDimension(BinMDF_Archive& theArchive, XCAFDoc_Dimension& theAttribute)
  {
    return objectAttribute(theArchive, theAttribute, dimension);
  }
  Standard_Boolean exchangeDatum(BinMDF_Archive& theArchive, XCAFDoc_Datum& theAttribute)
  {
    return objectAttribute(theArchive, theAttribute, datum);
  }
  Standard_Boolean exchangeTolerance(BinMDF_Archive& theArchive, XCAFDoc_GeomTolerance& theAttribute)
  {
    return objectAttribute(theArchive, theAttribute, tolerance);
  }
  Standard_Boolean exchangeView(BinMDF_Archive& theArchive, XCAFDoc_View& theAttribute)
  {
    return objectAttribute(theArchive, theAttribute, view);
  }

  Standard_Boolean noteObject(BinMDF_Archive& theArchive, XCAFNoteObjects_NoteObject& theObject)
  {
    Anchors anAnchors{theObject.HasPlane(), theObject.HasPoint(), theObject.HasPointText(),
                      theObject.GetPlane(), theObject.GetPoint(), theObject.GetPointText()};
    TopoDS_Shape aPresentation = theObject.GetPresentation();
    if (!anchors(theArchive, anAnchors) || !theArchive.Shape("presentation", aPresentation))
      return Standard_False;
    if (theArchive.IsReading())
    {
      if (anAnchors.HasPlane)
        theObject.SetPlane(anAnchors.Plane);
      if (anAnchors.HasPoint)
        theObject.SetPoint(anAnchors.Point);
      if (anAnchors.HasText)
        theObject.SetPointText(anAnchors.Text);
      theObject.SetPresentation(aPresentation);
    }
    return Standard_True;
  }

  //! The fields every note has: author, time stamp and its object.
  Standard_Boolean note(BinMDF_Archive& theArchive, XCAFDoc_Note& theNote)
  {
    TCollection_ExtendedString aUser = theNote.UserName(), aTime = theNote.TimeStamp();
    quorvane::handle<XCAFNoteObjects_NoteObject> anObject =
      theArchive.IsReading() ? new XCAFNoteObjects_NoteObject() : theNote.GetObject();
    Standard_Boolean hasObject = !anObject.IsNull();
    if (!theArchive.Text("user", aUser) || !theArchive.Text("timeStamp", aTime)
        || !theArchive.Flag("hasObject", hasObject) || (hasObject && !noteObject(theArchive, *anObject)))
      return Standard_False;
    if (theArchive.IsReading())
    {
      theNote.Set(aUser, aTime);
      if (hasObject)
        theNote.SetObject(anObject);
    }
    return Standard_True;
  }

  template <class TheNote>
  Standard_Boolean exchangeComment(BinMDF_Archive& theArchive, TheNote& theNote)
  {
    TCollection_ExtendedString aComment = theNote.Comment();
    if (!note(theArchive, theNote) || !theArchive.Text("comment", aComment))
      return Standard_False;
    if (theArchive.IsReading())
      theNote.Set(aComment);
    return Standard_True;
  }

  Standard_Boolean exchangeBinData(BinMDF_Archive& theArchive, XCAFDoc_NoteBinData& theNote)
  {
    TCollection_ExtendedString aTitle = theNote.Title();
    TCollection_AsciiString aMime = theNote.MIMEtype();
    quorvane::handle<TColStd_HArray1OfByte> aData = theNote.Data();
    if (!note(theArchive, theNote) || !theArchive.Text("title", aTitle) || !theArchive.Text("mimeType", aMime)
        || !theArchive.Array("data", aData))
      return Standard_False;
    if (theArchive.IsReading())
      theNote.Set(aTitle, aMime, aData);
    return Standard_True;
  }

  Standard_Boolean exchangeItemRef(BinMDF_Archive& theArchive, XCAFDoc_AssemblyItemRef& theRef)
  {
    TCollection_AsciiString anItem = theRef.GetItem().ToString();
    Standard_Integer anExtra = theRef.IsGUID() ? 1 : (theRef.IsSubshapeIndex() ? 2 : 0);
    if (!theArchive.Text("item", anItem) || !theArchive.Int("extra", anExtra))
      return Standard_False;
    if (theArchive.IsReading())
      theRef.SetItem(anItem);
    if (anExtra == 1)
    {
      Standard_GUID aGuid = theArchive.IsReading() ? Standard_GUID() : theRef.GetGUID();
      if (!theArchive.Guid("guid", aGuid))
        return Standard_False;
      if (theArchive.IsReading())
        theRef.SetGUID(aGuid);
    }
    else if (anExtra == 2)
    {
      Standard_Integer anIndex = theRef.GetSubshapeIndex();
      if (!theArchive.Int("subshapeIndex", anIndex))
        return Standard_False;
      if (theArchive.IsReading())
        theRef.SetSubshapeIndex(anIndex);
    }
    else if (anExtra != 0)
    {
      return theArchive.Fail("unknown reference kind");
    }
    return Standard_True;
  }

  Standard_Boolean exchangeMaterial(BinMDF_Archive& theArchive, XCAFDoc_Material& theMaterial)
  {
    quorvane::handle<TCollection_HAsciiString> aName = theMaterial.GetName(), aDescription = theMaterial.GetDescription(),
                                               aDensName = theMaterial.GetDensName(),
                                               aDensType = theMaterial.GetDensValType();
    Standard_Real aDensity = theMaterial.GetDensity();
    if (!theArchive.Text("name", aName) || !theArchive.Text("description", aDescription)
        || !theArchive.Real("density", aDensity) || !theArchive.Text("densityName", aDensName)
        || !theArchive.Text("densityValueType", aDensType))
      return Standard_False;
    if (theArchive.IsReading())
      theMaterial.Set(aName, aDescription, aDensity, aDensName, aDensType);
    return Standard_True;
  }

  Standard_Boolean exchangeDimTol(BinMDF_Archive& theArchive, XCAFDoc_DimTol& theDimTol)
  {
    Standard_Integer aKind = theDimTol.GetKind();
    quorvane::handle<TColStd_HArray1OfReal> aValues = theDimTol.GetVal();
    quorvane::handle<TCollection_HAsciiString> aName = theDimTol.GetName(), aDescription = theDimTol.GetDescription();
    if (!theArchive.Int("kind", aKind) || !theArchive.Array("values", aValues) || !theArchive.Text("name", aName)
        || !theArchive.Text("description", aDescription))
      return Standard_False;
    if (theArchive.IsReading())
      theDimTol.Set(aKind, aValues, aName, aDescription);
    return Standard_True;
  }

  Standard_Boolean exchangeLengthUnit(BinMDF_Archive& theArchive, XCAFDoc_LengthUnit& theUnit)
  {
    TCollection_AsciiString aName = theUnit.GetUnitName();
    Standard_Real aValue = theUnit.GetUnitValue();
    if (!theArchive.Text("name", aName) || !theArchive.Real("value", aValue))
      return Standard_False;
    if (theArchive.IsReading())
      theUnit.Set(aName, aValue);
    return Standard_True;
  }

  //! A graph node stores its graph ID and the labels of its fathers and
  //! children; the links are made once every node is on its label.
  Standard_Boolean exchangeGraphNode(BinMDF_Archive& theArchive, XCAFDoc_GraphNode& theNode)
  {
    if (!ID(theArchive, theNode))
      return Standard_False;
    TDF_LabelSequence aFathers, aChildren;
    if (!theArchive.IsReading())
    {
      for (Standard_Integer anIndex = 1; anIndex <= theNode.NbFathers(); ++anIndex)
        if (const quorvane::handle<XCAFDoc_GraphNode> aFather = theNode.GetFather(anIndex))
          aFathers.Append(aFather->Label());
      for (Standard_Integer anIndex = 1; anIndex <= theNode.NbChildren(); ++anIndex)
        if (const quorvane::handle<XCAFDoc_GraphNode> aChild = theNode.GetChild(anIndex))
          aChildren.Append(aChild->Label());
    }
    if (!Labels(theArchive, "fathers", aFathers) || !Labels(theArchive, "children", aChildren))
      return Standard_False;
    if (!theArchive.IsReading() || (aFathers.IsEmpty() && aChildren.IsEmpty()))
      return Standard_True;
    const quorvane::handle<XCAFDoc_GraphNode> aNode(&theNode);
    theArchive.Defer([aNode, aFathers, aChildren]() {
      for (const TDF_Label& aLabel : aFathers)
      {
        quorvane::handle<XCAFDoc_GraphNode> aFather;
        if (!aLabel.FindAttribute(aNode->ID(), aFather))
          return Standard_False;
        aNode->SetFather(aFather);
      }
      for (const TDF_Label& aLabel : aChildren)
      {
        quorvane::handle<XCAFDoc_GraphNode> aChild;
        if (!aLabel.FindAttribute(aNode->ID(), aChild))
          return Standard_False;
        aNode->SetChild(aChild);
      }
      return Standard_True;
    });
    return Standard_True;
  }

  Standard_Boolean pbr(BinMDF_Archive& theArchive, XCAFDoc_VisMaterialPBR& theMat)
  {
    return theArchive.Texture("baseColorTexture", theMat.BaseColorTexture)
        && theArchive.Texture("metallicRoughnessTexture", theMat.MetallicRoughnessTexture)
        && theArchive.Texture("emissiveTexture", theMat.EmissiveTexture)
        && theArchive.Texture("occlusionTexture", theMat.OcclusionTexture)
        && theArchive.Texture("normalTexture", theMat.NormalTexture) && theArchive.Color("baseColor", theMat.BaseColor)
        && theArchive.Floats("emissiveFactor", theMat.EmissiveFactor.ChangeData(), 3)
        && theArchive.Floats("metallic", &theMat.Metallic, 1) && theArchive.Floats("roughness", &theMat.Roughness, 1)
        && theArchive.Floats("refractionIndex", &theMat.RefractionIndex, 1);
  }

  Standard_Boolean common(BinMDF_Archive& theArchive, XCAFDoc_VisMaterialCommon& theMat)
  {
    return theArchive.Texture("diffuseTexture", theMat.DiffuseTexture)
        && theArchive.Color("ambientColor", theMat.AmbientColor) && theArchive.Color("diffuseColor", theMat.DiffuseColor)
        && theArchive.Color("specularColor", theMat.SpecularColor)
        && theArchive.Color("emissiveColor", theMat.EmissiveColor) && theArchive.Floats("shininess", &theMat.Shininess, 1)
        && theArchive.Floats("transparency", &theMat.Transparency, 1);
  }

  Standard_Boolean exchangeVisMaterial(BinMDF_Archive& theArchive, XCAFDoc_VisMaterial& theMaterial)
  {
    quorvane::handle<TCollection_HAsciiString> aName = theMaterial.RawName();
    Graphic3d_AlphaMode aMode = theMaterial.AlphaMode();
    Standard_ShortReal aCutOff = theMaterial.AlphaCutOff();
    Standard_Boolean isDoubleSided = theMaterial.IsDoubleSided();
    XCAFDoc_VisMaterialPBR aPbr = theMaterial.PbrMaterial();
    XCAFDoc_VisMaterialCommon aCommon = theMaterial.CommonMaterial();
    Standard_Boolean hasPbr = theMaterial.HasPbrMaterial(), hasCommon = theMaterial.HasCommonMaterial();
    if (!theArchive.Text("name", aName)
        || !theArchive.Enum("alphaMode", aMode, Graphic3d_AlphaMode_BlendAuto, Graphic3d_AlphaMode_MaskBlend)
        || !theArchive.Floats("alphaCutOff", &aCutOff, 1) || !theArchive.Flag("doubleSided", isDoubleSided)
        || !optional(theArchive, "hasPbr", hasPbr, aPbr, [&](XCAFDoc_VisMaterialPBR& theV) { return pbr(theArchive, theV); })
        || !optional(theArchive, "hasCommon", hasCommon, aCommon,
                     [&](XCAFDoc_VisMaterialCommon& theV) { return common(theArchive, theV); }))
      return Standard_False;
    if (theArchive.IsReading())
    {
      theMaterial.SetRawName(aName);
      theMaterial.SetAlphaMode(aMode, aCutOff);
      theMaterial.SetDoubleSided(isDoubleSided);
      aPbr.IsDefined = Standard_True;
      aCommon.IsDefined = Standard_True;
      if (hasPbr)
        theMaterial.SetPbrMaterial(aPbr);
      else
        theMaterial.UnsetPbrMaterial();
      if (hasCommon)
        theMaterial.SetCommonMaterial(aCommon);
      else
        theMaterial.UnsetCommonMaterial();
    }
    return Standard_True;
  }
}

void BinMXCAFDoc::AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                             const quorvane::handle<Message_Messenger>& theMessenger)
{
  Add<XCAFDoc_Area>(theTable, theMessenger, Value<XCAFDoc_Area>);
  Add<XCAFDoc_Volume>(theTable, theMessenger, Value<XCAFDoc_Volume>);
  Add<XCAFDoc_Centroid>(theTable, theMessenger, Value<XCAFDoc_Centroid>);
  Add<XCAFDoc_Color>(theTable, theMessenger, Value<XCAFDoc_Color>);
  Add<XCAFDoc_Location>(theTable, theMessenger, Value<XCAFDoc_Location>);
  Add<XCAFDoc_Material>(theTable, theMessenger, exchangeMaterial);
  Add<XCAFDoc_DimTol>(theTable, theMessenger, exchangeDimTol);
  Add<XCAFDoc_LengthUnit>(theTable, theMessenger, exchangeLengthUnit);
  Add<XCAFDoc_GraphNode>(theTable, theMessenger, exchangeGraphNode);
  Add<XCAFDoc_VisMaterial>(theTable, theMessenger, exchangeVisMaterial);
  Add<XCAFDoc_Dimension>(theTable, theMessenger, exchangeDimension);
  Add<XCAFDoc_Datum>(theTable, theMessenger, exchangeDatum);
  Add<XCAFDoc_GeomTolerance>(theTable, theMessenger, exchangeTolerance);
  Add<XCAFDoc_View>(theTable, theMessenger, exchangeView);
  Add<XCAFDoc_NoteComment>(theTable, theMessenger, exchangeComment<XCAFDoc_NoteComment>);
  Add<XCAFDoc_NoteBalloon>(theTable, theMessenger, exchangeComment<XCAFDoc_NoteBalloon>);
  Add<XCAFDoc_NoteBinData>(theTable, theMessenger, exchangeBinData);
  Add<XCAFDoc_AssemblyItemRef>(theTable, theMessenger, exchangeItemRef);
  Add<XCAFDoc_DocumentTool>(theTable, theMessenger, Marker<XCAFDoc_DocumentTool>);
  Add<XCAFDoc_ShapeTool>(theTable, theMessenger, Marker<XCAFDoc_ShapeTool>);
  Add<XCAFDoc_ShapeMapTool>(theTable, theMessenger, Marker<XCAFDoc_ShapeMapTool>);
  Add<XCAFDoc_ColorTool>(theTable, theMessenger, Marker<XCAFDoc_ColorTool>);
  Add<XCAFDoc_LayerTool>(theTable, theMessenger, Marker<XCAFDoc_LayerTool>);
  Add<XCAFDoc_MaterialTool>(theTable, theMessenger, Marker<XCAFDoc_MaterialTool>);
  Add<XCAFDoc_VisMaterialTool>(theTable, theMessenger, Marker<XCAFDoc_VisMaterialTool>);
  Add<XCAFDoc_DimTolTool>(theTable, theMessenger, Marker<XCAFDoc_DimTolTool>);
  Add<XCAFDoc_NotesTool>(theTable, theMessenger, Marker<XCAFDoc_NotesTool>);
  Add<XCAFDoc_ViewTool>(theTable, theMessenger, Marker<XCAFDoc_ViewTool>);
  Add<XCAFDoc_ClippingPlaneTool>(theTable, theMessenger, Marker<XCAFDoc_ClippingPlaneTool>);
}
