#include <StepRead_Styles.hxx>

#include <Quantity_Color.hxx>
#include <StepRead_Fields.pxx>
#include <StepRead_Labels.pxx>
#include <TransferBRep.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace
{
  using StepRead_Fields::Entity;
  using StepRead_Fields::FindPart;
  using StepRead_Fields::Ref;
  using StepRead_Fields::Refs;

  //! The named colours of the draughting schemes.
  std::optional<Quantity_Color> predefinedColour(const TCollection_AsciiString& theName)
  {
    static const struct { const char* Name; double R, G, B; } THE_COLOURS[] = {
      { "red", 1, 0, 0 },  { "green", 0, 1, 0 },   { "blue", 0, 0, 1 },  { "yellow", 1, 1, 0 },
      { "magenta", 1, 0, 1 }, { "cyan", 0, 1, 1 }, { "black", 0, 0, 0 }, { "white", 1, 1, 1 },
    };
    for (const auto& aColour : THE_COLOURS)
    {
      if (theName.IsEqual(aColour.Name))
        return Quantity_Color(aColour.R, aColour.G, aColour.B, Quantity_TOC_sRGB);
    }
    return std::nullopt;
  }

  std::optional<Quantity_Color> colour(const Entity& theColour)
  {
    if (const StepData_Entity::Part* aRgb = FindPart(theColour, "COLOUR_RGB"))
    {
      double aValues[3];
      for (size_t i = 0; i < 3; ++i)
      {
        if (!StepRead_Fields::Real(StepRead_Fields::Field(aRgb, i + 2), aValues[i]))
          return std::nullopt;
        aValues[i] = std::min(1.0, std::max(0.0, aValues[i]));
      }
      return Quantity_Color(aValues[0], aValues[1], aValues[2], Quantity_TOC_sRGB);
    }
    if (const StepData_Entity::Part* aNamed = FindPart(theColour, "DRAUGHTING_PRE_DEFINED_COLOUR"))
      return predefinedColour(StepRead_Fields::Text(aNamed, 1));
    return std::nullopt;
  }

  struct Colours
  {
    std::optional<Quantity_Color> Surface;
    std::optional<Quantity_Color> Curve;
  };

  //! The surface and curve colours of a list of presentation style
  //! assignments (the styles of a styled item).
  Colours colours(const std::vector<Entity>& theAssignments)
  {
    Colours aResult;
    for (const Entity& anAssignment : theAssignments)
    {
      const StepData_Entity::Part* aPart = FindPart(anAssignment, "PRESENTATION_STYLE_ASSIGNMENT");
      if (aPart == nullptr)
        aPart = FindPart(anAssignment, "PRESENTATION_STYLE_BY_CONTEXT");
      for (const Entity& aStyle : Refs(aPart, 1))
      {
        if (const StepData_Entity::Part* aCurve = FindPart(aStyle, "CURVE_STYLE"))
        {
          if (!aResult.Curve)
            aResult.Curve = colour(Ref(aCurve, 4));
          continue;
        }
        const Entity aSide = Ref(FindPart(aStyle, "SURFACE_STYLE_USAGE"), 2);
        for (const Entity& aSideStyle : Refs(FindPart(aSide, "SURFACE_SIDE_STYLE"), 2))
        {
          std::optional<Quantity_Color> aColour;
          if (const StepData_Entity::Part* aFill = FindPart(aSideStyle, "SURFACE_STYLE_FILL_AREA"))
          {
            for (const Entity& aFillColour : Refs(FindPart(Ref(aFill, 1), "FILL_AREA_STYLE"), 2))
            {
              aColour = colour(Ref(FindPart(aFillColour, "FILL_AREA_STYLE_COLOUR"), 2));
              if (aColour)
                break;
            }
          }
          else if (const StepData_Entity::Part* aRendering = FindPart(aSideStyle, "SURFACE_STYLE_RENDERING"))
          {
            aColour = colour(Ref(aRendering, 2));
          }
          if (aColour && !aResult.Surface)
            aResult.Surface = aColour;
        }
      }
    }
    return aResult;
  }

  //! The (name, styles, item) part of a styled item, over-riding or not.
  const StepData_Entity::Part* styledPart(const Entity& theEntity)
  {
    for (const char* aType : { "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM", "OVER_RIDING_STYLED_ITEM", "STYLED_ITEM" })
    {
      const StepData_Entity::Part* aPart = FindPart(theEntity, aType);
      if (aPart != nullptr && aPart->Fields.size() >= 3)
        return aPart;
    }
    return nullptr;
  }
}

void StepRead_Styles::Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext)
{
  if (theDocument.IsNull() || theContext.Model().IsNull())
    return;
  const StepRead_Fields::Index& anIndex = theContext.Index();
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
  const quorvane::handle<XCAFDoc_LayerTool> aLayerTool = XCAFDoc_DocumentTool::LayerTool(theDocument->Main());
  const StepRead_Labels aLabels(aShapeTool);
  // The origin placement of an assembly's representation (its first item)
  // stands for the assembly: it is the one item an assembly has of its own.
  std::set<const StepData_Entity*> anAssemblies;
  for (const Entity& aUsage : anIndex.Of("NEXT_ASSEMBLY_USAGE_OCCURRENCE"))
    anAssemblies.insert(Ref(FindPart(aUsage, "NEXT_ASSEMBLY_USAGE_OCCURRENCE"), 4).get());
  std::map<const StepData_Entity*, Entity> aDefinitionOfOrigin;
  for (const Entity& aLink : anIndex.Of("SHAPE_DEFINITION_REPRESENTATION"))
  {
    const StepData_Entity::Part* aPart = FindPart(aLink, "SHAPE_DEFINITION_REPRESENTATION");
    const Entity aDefinition = Ref(FindPart(Ref(aPart, 1), "PRODUCT_DEFINITION_SHAPE"), 3);
    const Entity aRepresentation = Ref(aPart, 2);
    if (aDefinition.IsNull() || aRepresentation.IsNull() || anAssemblies.count(aDefinition.get()) == 0)
      continue;
    const std::vector<Entity> anItems = Refs(FindPart(aRepresentation, aRepresentation->Type().ToCString()), 2);
    if (!anItems.empty() && !anItems.front().IsNull() && anItems.front()->IsKind("AXIS2_PLACEMENT_3D"))
      aDefinitionOfOrigin.emplace(anItems.front().get(), aDefinition);
  }
  const auto shapeOf = [&](const Entity& theItem) {
    const TopoDS_Shape aShape = TransferBRep::ShapeResult(theContext.Process(), theItem);
    const auto anOrigin = aShape.IsNull() ? aDefinitionOfOrigin.find(theItem.get()) : aDefinitionOfOrigin.end();
    return anOrigin == aDefinitionOfOrigin.end() ? aShape : TransferBRep::ShapeResult(theContext.Process(), anOrigin->second);
  };

  // What invisibility hides: styled items and layer assignments.
  std::set<const StepData_Entity*> aHidden;
  for (const Entity& anInvisibility : anIndex.Of("INVISIBILITY"))
  {
    for (const Entity& anItem : Refs(FindPart(anInvisibility, "INVISIBILITY"), 1))
      aHidden.insert(anItem.get());
  }

  // Occurrences styled in their context: the representation relationship
  // placing a component leads to its occurrence.
  std::map<const StepData_Entity*, Entity> aUsageOfRelation;
  for (const Entity& aDependent : anIndex.Of("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION"))
  {
    const StepData_Entity::Part* aPart = FindPart(aDependent, "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION");
    const Entity aUsage = Ref(FindPart(Ref(aPart, 2), "PRODUCT_DEFINITION_SHAPE"), 3);
    if (!aUsage.IsNull())
      aUsageOfRelation[Ref(aPart, 1).get()] = aUsage;
  }

  // Plain styled items first, over-riding ones after, so a face coloured
  // over its solid keeps its own colour.
  std::vector<Entity> aStyled = anIndex.Of("STYLED_ITEM");
  for (const char* aType : { "OVER_RIDING_STYLED_ITEM", "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM" })
  {
    for (const Entity& anItem : anIndex.Of(aType))
    {
      if (!anItem->IsKind("STYLED_ITEM"))
        aStyled.push_back(anItem);
    }
  }
  const auto isOverriding = [](const Entity& theItem) {
    return theItem->IsKind("OVER_RIDING_STYLED_ITEM") || theItem->IsKind("CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM");
  };
  std::stable_sort(aStyled.begin(), aStyled.end(), [&isOverriding](const Entity& theA, const Entity& theB) {
    return !isOverriding(theA) && isOverriding(theB);
  });

  // The label a styled item styles: its item's, or the component it is
  // in the context of.
  const auto styledLabel = [&](const Entity& theStyledItem, const StepData_Entity::Part* thePart) {
    TDF_Label aLabel = aLabels.Of(shapeOf(Ref(thePart, 3)));
    if (const StepData_Entity::Part* aDependent = FindPart(theStyledItem, "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM"))
    {
      std::vector<Entity> aContexts = Refs(aDependent, 5);
      if (aContexts.empty() && !Ref(aDependent, 5).IsNull())
        aContexts.push_back(Ref(aDependent, 5));
      for (const Entity& aContext : aContexts)
      {
        const auto aUsage = aUsageOfRelation.find(aContext.get());
        const Entity anOccurrence = aUsage != aUsageOfRelation.end() ? aUsage->second : aContext;
        TDF_LabelSequence aComponents;
        if (aShapeTool->FindComponent(shapeOf(anOccurrence), aComponents) && !aComponents.IsEmpty())
          return aComponents.First();
      }
    }
    return aLabel;
  };

  for (const Entity& aStyledItem : aStyled)
  {
    if (theContext.UserBreak())
      return;
    const StepData_Entity::Part* aPart = styledPart(aStyledItem);
    if (Ref(aPart, 3).IsNull())
    {
      theContext.AddFail(aStyledItem, "Styled item without an item: skipped");
      continue;
    }
    const TDF_Label aLabel = styledLabel(aStyledItem, aPart);
    if (aLabel.IsNull())
      continue;
    const Colours aColours = colours(Refs(aPart, 2));
    if (aColours.Surface)
      aColorTool->SetColor(aLabel, *aColours.Surface, XCAFDoc_ColorSurf);
    if (aColours.Curve)
      aColorTool->SetColor(aLabel, *aColours.Curve, XCAFDoc_ColorCurv);
    if (aHidden.count(aStyledItem.get()) != 0)
      aColorTool->SetVisibility(aLabel, Standard_False);
  }

  for (const Entity& anAssignment : anIndex.Of("PRESENTATION_LAYER_ASSIGNMENT"))
  {
    const StepData_Entity::Part* aPart = FindPart(anAssignment, "PRESENTATION_LAYER_ASSIGNMENT");
    const TCollection_AsciiString aName = StepRead_Fields::Text(aPart, 1);
    if (aName.IsEmpty())
    {
      theContext.AddWarning(anAssignment, "Layer without name: skipped");
      continue;
    }
    const TDF_Label aLayer = aLayerTool->AddLayer(TCollection_ExtendedString(aName.ToCString(), Standard_True));
    if (aHidden.count(anAssignment.get()) != 0)
      aLayerTool->SetVisibility(aLayer, Standard_False);
    for (const Entity& anItem : Refs(aPart, 3))
    {
      const StepData_Entity::Part* aStyledPart = styledPart(anItem);
      const TDF_Label aLabel = aStyledPart != nullptr ? styledLabel(anItem, aStyledPart) : aLabels.Of(shapeOf(anItem));
      if (!aLabel.IsNull())
        aLayerTool->SetLayer(aLabel, aLayer);
    }
  }
}
