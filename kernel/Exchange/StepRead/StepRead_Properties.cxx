#include <StepRead_Properties.hxx>

#include <Interface_Static.hxx>
#include <Standard_Failure.hxx>
#include <StepRead_Fields.pxx>
#include <StepRead_Labels.pxx>
#include <TDataStd_NamedData.hxx>
#include <TransferBRep.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <map>
#include <optional>

namespace
{
  using StepRead_Fields::Entity;
  using StepRead_Fields::FindPart;
  using StepRead_Fields::Ref;
  using StepRead_Fields::Refs;

  //! The product definition a property is of: directly, through its
  //! product_definition_shape, or through a shape aspect of that shape
  //! when "read.step.shape.aspect" is on.
  Entity definitionOf(const Entity& theTarget, const bool theWithAspects)
  {
    Entity aTarget = theTarget;
    if (theWithAspects)
    {
      if (const StepData_Entity::Part* anAspect = FindPart(aTarget, "SHAPE_ASPECT"))
        aTarget = Ref(anAspect, 3);
    }
    if (const StepData_Entity::Part* aShape = FindPart(aTarget, "PRODUCT_DEFINITION_SHAPE"))
      aTarget = Ref(aShape, 3);
    return aTarget;
  }

  //! The name of a representation item, simple or complex.
  TCollection_AsciiString itemName(const Entity& theItem)
  {
    for (size_t i = 1; i <= static_cast<size_t>(theItem->NbParts()); ++i)
    {
      const StepData_Entity::Part& aPart = theItem->PartValue(static_cast<Standard_Integer>(i));
      if (!aPart.Fields.empty() && aPart.Fields[0].Kind() == StepData_ParamKind_Text)
        return aPart.Fields[0].Text();
    }
    return TCollection_AsciiString();
  }

  //! The value field of a measure item: measure_representation_item, or
  //! the measure_with_unit part of a complex one.
  const StepData_Field* measureOf(const Entity& theItem)
  {
    const StepData_Entity::Part* aPart = FindPart(theItem, "MEASURE_REPRESENTATION_ITEM");
    if (aPart != nullptr && aPart->Fields.size() >= 2)
      return &aPart->Fields[1];
    return StepRead_Fields::Field(FindPart(theItem, "MEASURE_WITH_UNIT"), 1);
  }

  //! The representation items that identify shape aspects: through an
  //! item_identified_representation_usage (one item or, in AP242, a list),
  //! or a shape representation of the aspect's own property definition.
  std::map<const StepData_Entity*, std::vector<Entity>> aspectItems(const StepRead_Fields::Index& theIndex)
  {
    std::map<const StepData_Entity*, std::vector<Entity>> anItems;
    for (const char* aType : { "ITEM_IDENTIFIED_REPRESENTATION_USAGE", "GEOMETRIC_ITEM_SPECIFIC_USAGE" })
    {
      for (const Entity& aUsage : theIndex.Of(aType))
      {
        const StepData_Entity::Part* aPart = FindPart(aUsage, aType);
        const Entity anAspect = Ref(aPart, 3);
        if (anAspect.IsNull())
          continue;
        std::vector<Entity>& aList = anItems[anAspect.get()];
        if (const Entity anItem = Ref(aPart, 5); !anItem.IsNull())
          aList.push_back(anItem);
        for (const Entity& anItem : Refs(aPart, 5))
          aList.push_back(anItem);
      }
    }
    for (const Entity& aUse : theIndex.Of("SHAPE_DEFINITION_REPRESENTATION"))
    {
      const StepData_Entity::Part* aPart = FindPart(aUse, "SHAPE_DEFINITION_REPRESENTATION");
      const Entity anAspect = Ref(FindPart(Ref(aPart, 1), "PROPERTY_DEFINITION"), 3);
      if (FindPart(anAspect, "SHAPE_ASPECT") == nullptr)
        continue;
      const Entity aRepresentation = Ref(aPart, 2);
      for (Standard_Integer i = 1; !aRepresentation.IsNull() && i <= aRepresentation->NbParts(); ++i)
      {
        if (aRepresentation->PartValue(i).Fields.size() < 3)
          continue;
        for (const Entity& anItem : Refs(&aRepresentation->PartValue(i), 2))
        {
          if (!anItem->IsKind("AXIS2_PLACEMENT_3D"))
            anItems[anAspect.get()].push_back(anItem);
        }
        break;
      }
    }
    return anItems;
  }

  TCollection_ExtendedString unicode(const TCollection_AsciiString& theText)
  {
    return TCollection_ExtendedString(theText.ToCString(), Standard_True);
  }

  void addUserValue(const quorvane::handle<TDataStd_NamedData>& theData, const TCollection_AsciiString& theName,
                    const Entity& theItem)
  {
    const TCollection_ExtendedString aName = unicode(theName);
    if (const StepData_Entity::Part* aText = FindPart(theItem, "DESCRIPTIVE_REPRESENTATION_ITEM"))
    {
      theData->SetString(aName, unicode(StepRead_Fields::Text(aText, 2)));
      return;
    }
    const StepData_Field* aValue = StepRead_Fields::Field(FindPart(theItem, "VALUE_REPRESENTATION_ITEM"), 2);
    if (aValue == nullptr)
      aValue = measureOf(theItem);
    if (aValue != nullptr && aValue->Kind() == StepData_ParamKind_Typed)
      aValue = &aValue->Item(1);
    if (aValue == nullptr)
      return;
    double aNumber = 0.0;
    if (aValue->Kind() == StepData_ParamKind_Integer)
      theData->SetInteger(aName, aValue->Integer());
    else if (StepRead_Fields::Real(aValue, aNumber))
      theData->SetReal(aName, aNumber);
    else if (aValue->Kind() == StepData_ParamKind_Text || aValue->Kind() == StepData_ParamKind_Enum)
      theData->SetString(aName, unicode(aValue->Text()));
  }
}

void StepRead_Properties::Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext)
{
  if (theDocument.IsNull() || theContext.Model().IsNull())
    return;
  const StepRead_Fields::Index& anIndex = theContext.Index();
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  const bool isWithAspects = Interface_Static::IVal("read.step.shape.aspect") != 0;
  const StepRead_Labels aLabels(aShapeTool);
  std::optional<std::map<const StepData_Entity*, std::vector<Entity>>> anAspectItems;

  for (const Entity& aUse : anIndex.Of("PROPERTY_DEFINITION_REPRESENTATION"))
  {
    if (theContext.UserBreak())
      return;
    const StepData_Entity::Part* aUsePart = FindPart(aUse, "PROPERTY_DEFINITION_REPRESENTATION");
    const StepData_Entity::Part* aProperty = FindPart(Ref(aUsePart, 1), "PROPERTY_DEFINITION");
    const Entity aRepresentation = Ref(aUsePart, 2);
    if (aProperty == nullptr || aRepresentation.IsNull())
      continue;
    const TCollection_AsciiString aName = StepRead_Fields::Text(aProperty, 1);
    const bool isValidation = aName.IsEqual("geometric validation property");
    const Entity aTarget = Ref(aProperty, 3);
    TDF_Label aLabel;
    if (isValidation && FindPart(aTarget, "SHAPE_ASPECT") != nullptr)
    {
      // Validation values of a shape aspect are those of a portion of the
      // product (a body among several, a face): they go on the sub-shape
      // the aspect identifies, never on the product.
      if (!anAspectItems)
        anAspectItems = aspectItems(anIndex);
      const auto anItems = anAspectItems->find(aTarget.get());
      if (anItems == anAspectItems->end() || anItems->second.size() != 1)
        continue;
      const TopoDS_Shape aShape = TransferBRep::ShapeResult(theContext.Process(), anItems->second.front());
      aLabel = aLabels.Of(aShape);
      if (aLabel.IsNull())
      {
        theContext.AddFail(Ref(aUsePart, 1),
                           "Validation property of an item that is no shape read: skipped");
        continue;
      }
    }
    else
    {
      const Entity aDefinition = definitionOf(aTarget, isWithAspects);
      const TopoDS_Shape aShape = TransferBRep::ShapeResult(theContext.Process(), aDefinition);
      if (aShape.IsNull())
        continue;
      // An occurrence's values are those of its instance: its component.
      TDF_LabelSequence aComponents;
      if (FindPart(aDefinition, "NEXT_ASSEMBLY_USAGE_OCCURRENCE") != nullptr)
        aShapeTool->FindComponent(aShape, aComponents);
      aLabel = aComponents.IsEmpty() ? aShapeTool->FindShape(aShape) : aComponents.First();
    }
    if (aLabel.IsNull())
      continue;

    const StepData_Entity::Part* aRepresentationPart = nullptr;
    for (Standard_Integer i = 1; i <= aRepresentation->NbParts() && aRepresentationPart == nullptr; ++i)
    {
      if (aRepresentation->PartValue(i).Fields.size() >= 3)
        aRepresentationPart = &aRepresentation->PartValue(i);
    }
    const std::vector<Entity> anItems = Refs(aRepresentationPart, 2);
    if (!isValidation)
    {
      const quorvane::handle<TDataStd_NamedData> aData = TDataStd_NamedData::Set(aLabel);
      for (const Entity& anItem : anItems)
      {
        const TCollection_AsciiString anItemName = itemName(anItem);
        addUserValue(aData, anItemName.IsEmpty() ? aName : anItemName, anItem);
      }
      continue;
    }

    // Validation values are in the units of their representation.
    double aLength = 1.0;
    try
    {
      theContext.SetUnits(Ref(aRepresentationPart, 3));
      aLength = theContext.LengthFactor();
    }
    catch (const Standard_Failure& theFailure)
    {
      theContext.AddWarning(aRepresentation, (TCollection_AsciiString("Units not read, taken as millimetres: ")
                                              + theFailure.GetMessageString()).ToCString());
    }
    for (const Entity& anItem : anItems)
    {
      if (const StepData_Entity::Part* aPoint = FindPart(anItem, "CARTESIAN_POINT"))
      {
        const StepData_Field* aCoordinates = StepRead_Fields::Field(aPoint, 2);
        double aXyz[3] = { 0.0, 0.0, 0.0 };
        bool isValid = aCoordinates != nullptr && aCoordinates->NbItems() == 3;
        for (Standard_Integer i = 1; isValid && i <= 3; ++i)
          isValid = StepRead_Fields::Real(&aCoordinates->Item(i), aXyz[i - 1]);
        if (isValid)
          XCAFDoc_Centroid::Set(aLabel, gp_Pnt(aXyz[0] * aLength, aXyz[1] * aLength, aXyz[2] * aLength));
        else
          theContext.AddFail(anItem, "Centroid without three finite coordinates");
        continue;
      }
      const StepData_Field* aMeasure = measureOf(anItem);
      double aValue = 0.0;
      if (aMeasure == nullptr || !StepRead_Fields::Real(aMeasure, aValue))
        continue;
      const TCollection_AsciiString aType = aMeasure->Kind() == StepData_ParamKind_Typed ? aMeasure->Text() : itemName(anItem);
      TCollection_AsciiString aKind = aType;
      aKind.LowerCase();
      // Areas of portions (independent surfaces, areas affected by a
      // tolerance) are no area of the whole.
      TCollection_AsciiString anItemName = itemName(anItem);
      anItemName.LowerCase();
      if (anItemName.Search("independent") > 0 || anItemName.Search("affected") > 0)
        continue;
      if (aKind.Search("volume") > 0)
        XCAFDoc_Volume::Set(aLabel, aValue * aLength * aLength * aLength);
      else if (aKind.Search("area") > 0)
        XCAFDoc_Area::Set(aLabel, aValue * aLength * aLength);
    }
  }
}
