#include <STEPControl_ActorRead.hxx>

#include <Standard_Failure.hxx>
#include <StepData_StepModel.hxx>
#include <StepRead_Products.pxx>
#include <StepRead_Tessellation.hxx>
#include <StepRead_Topology.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <Transfer_TransientProcess.hxx>

namespace
{
  const char* const THE_ITEM_TYPES[] = { "MANIFOLD_SOLID_BREP", "BREP_WITH_VOIDS", "FACETED_BREP",
                                         "SHELL_BASED_SURFACE_MODEL", "GEOMETRIC_CURVE_SET", "GEOMETRIC_SET",
                                         "MAPPED_ITEM", "TESSELLATED_SOLID", "TESSELLATED_SHELL" };

  // The name the model's shared translation context is kept under in the
  // transfer process.
  constexpr const char* THE_SHARED_CONTEXT = "STEPControl_ActorRead";

  //! A translation context made once per model, so the index of the model
  //! by type is made once for all the roots a process translates, not once
  //! per root. It holds no process: the process holds it.
  class SharedContext : public Standard_Transient
  {
    QRV_DEFINE_RTTI(SharedContext, Standard_Transient)
  public:
    explicit SharedContext(const quorvane::handle<StepData_StepModel>& theModel)
    : Context(theModel, nullptr, nullptr)
    {
    }
    StepRead_Context Context;
  };

  StepRead_Context contextFor(const quorvane::handle<StepData_StepModel>& theModel,
                              const quorvane::handle<Transfer_TransientProcess>& theProcess)
  {
    quorvane::handle<Standard_Transient> aKept;
    quorvane::handle<SharedContext> aShared;
    if (theProcess->GetContext(THE_SHARED_CONTEXT, QRV_TYPE(SharedContext), aKept))
      aShared = quorvane::handle<SharedContext>::DownCast(aKept);
    if (aShared.IsNull() || aShared->Context.Model() != theModel)
    {
      aShared = new SharedContext(theModel);
      theProcess->SetContext(THE_SHARED_CONTEXT, aShared);
    }
    return aShared->Context.Reporting(theProcess, theProcess->GetProgress());
  }

  bool isDefinition(const StepData_Entity& theEntity)
  {
    return theEntity.IsKind("PRODUCT_DEFINITION") || theEntity.IsKind("PRODUCT_DEFINITION_WITH_ASSOCIATED_DOCUMENTS");
  }
}

Standard_Boolean STEPControl_ActorRead::Recognize(const quorvane::handle<Standard_Transient>& theStart)
{
  const quorvane::handle<StepData_Entity> anEntity = quorvane::handle<StepData_Entity>::DownCast(theStart);
  if (anEntity.IsNull())
    return Standard_False;
  if (isDefinition(*anEntity) || anEntity->IsKind("SHAPE_DEFINITION_REPRESENTATION")
      || StepRead_Products::IsShapeRepresentation(anEntity))
    return Standard_True;
  for (const char* aType : THE_ITEM_TYPES)
  {
    if (anEntity->IsKind(aType))
      return Standard_True;
  }
  return Standard_False;
}

quorvane::handle<Transfer_Binder> STEPControl_ActorRead::Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                                                  const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  const quorvane::handle<StepData_Entity> anEntity = quorvane::handle<StepData_Entity>::DownCast(theStart);
  const quorvane::handle<StepData_StepModel> aModel =
    theProcess.IsNull() ? nullptr : quorvane::handle<StepData_StepModel>::DownCast(theProcess->Model());
  if (anEntity.IsNull() || aModel.IsNull() || !Recognize(theStart))
    return nullptr;

  StepRead_Context aContext = contextFor(aModel, theProcess);
  TopoDS_Shape aShape;
  if (isDefinition(*anEntity))
  {
    StepRead_Products aProducts(aContext);
    aProducts.TranslateAhead(aProducts.TreeRepresentations(anEntity));
    aShape = aProducts.WholeShape(anEntity);
  }
  else if (anEntity->IsKind("SHAPE_DEFINITION_REPRESENTATION") || StepRead_Products::IsShapeRepresentation(anEntity))
  {
    StepRead_Products aProducts(aContext);
    const quorvane::handle<StepData_Entity> aRepresentation = anEntity->IsKind("SHAPE_DEFINITION_REPRESENTATION")
      ? StepRead_Fields::Ref(anEntity->FindPart("SHAPE_DEFINITION_REPRESENTATION"), 2)
      : anEntity;
    if (!aRepresentation.IsNull())
      aShape = aProducts.RepresentationShape(aRepresentation);
  }
  else
  {
    const Standard_Integer aFirstBound = theProcess->NbMapped() + 1;
    const bool isTessellated = anEntity->Type().Search("TESSELLATED_") == 1;
    try
    {
      aShape = isTessellated ? StepRead_Tessellation::Shape(anEntity, aContext)
                             : StepRead_Topology::Shape(anEntity, aContext);
    }
    catch (const Standard_Failure& theFailure)
    {
      theProcess->AddFail(anEntity, (TCollection_AsciiString("Not translated: ") + theFailure.GetMessageString()).ToCString());
    }
    if (!isTessellated && !aContext.UserBreak())
      aShape = StepRead_Products::Processed(aShape, aContext, aFirstBound);
  }
  if (aShape.IsNull() || aContext.UserBreak())
    return nullptr;
  return new TransferBRep_ShapeBinder(aShape);
}
