#include <STEPControl_ActorWrite.hxx>

#include <STEPControl_SchemaTool.hxx>
#include <StepData_StepModel.hxx>
#include <StepWrite_Fields.pxx>
#include <StepWrite_Topology.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>

namespace
{
  using namespace StepWrite_Fields;

  struct Application
  {
    const char* Context;
    const char* Status;
    const char* Schema;
    int Year;
  };

  Application applicationOf(const STEPControl_Schema theSchema)
  {
    switch (theSchema)
    {
      case STEPControl_Schema_AP203:
        return { "configuration controlled 3d designs of mechanical parts and assemblies", "international standard",
                 "config_control_design", 1994 };
      case STEPControl_Schema_AP242DIS:
        return { "managed model based 3d engineering", "draft international standard",
                 "ap242_managed_model_based_3d_engineering", 2011 };
      case STEPControl_Schema_AP214DIS:
        return { "core data for automotive mechanical design processes", "draft international standard",
                 "automotive_design", 1998 };
      case STEPControl_Schema_AP214IS:
        return { "core data for automotive mechanical design processes", "international standard", "automotive_design",
                 2000 };
      default:
        return { "core data for automotive mechanical design processes", "committee draft", "automotive_design", 1997 };
    }
  }

  Entity simple(StepWrite_Context& theContext, const char* theType, std::initializer_list<StepData_Field> theFields)
  {
    const Entity anEntity = theContext.NewEntity(theType);
    Fill(anEntity->ChangePart(1), theFields);
    return anEntity;
  }
}

STEPControl_ActorWrite::STEPControl_ActorWrite() = default;
STEPControl_ActorWrite::~STEPControl_ActorWrite() = default;

StepWrite_Context& STEPControl_ActorWrite::context(const quorvane::handle<StepData_StepModel>& theModel,
                                                   const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  if (!myContext || myModel != theModel || myProcess != theProcess.get())
  {
    myModel = theModel;
    myProcess = theProcess.get();
    myContext.reset(new StepWrite_Context(theModel, STEPControl_SchemaTool::WriteSchema(), theProcess));
    myApplication.Nullify();
    myNbProducts = 0;
  }
  return *myContext;
}

Standard_Boolean STEPControl_ActorWrite::Recognize(const quorvane::handle<Transfer_Finder>& theStart)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart);
  return !aMapper.IsNull()
         && StepWrite_Topology::Accepts(aMapper->Value(), static_cast<STEPControl_StepModelType>(ModeTrans()));
}

quorvane::handle<Transfer_Binder> STEPControl_ActorWrite::Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                                                   const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart);
  const quorvane::handle<StepData_StepModel> aModel =
    theProcess.IsNull() ? nullptr : quorvane::handle<StepData_StepModel>::DownCast(theProcess->Model());
  if (aMapper.IsNull() || aModel.IsNull())
    return nullptr;
  StepWrite_Context& aContext = context(aModel, theProcess);
  const Entity aRepresentation =
    StepWrite_Topology::Representation(aMapper->Value(), static_cast<STEPControl_StepModelType>(ModeTrans()), aContext);
  if (aRepresentation.IsNull())
    return nullptr;

  // The product the shape is the geometry of.
  const STEPControl_Schema aSchema = aContext.Schema();
  const bool isAP203 = aSchema == STEPControl_Schema_AP203;
  if (myApplication.IsNull())
  {
    const Application anApplication = applicationOf(aSchema);
    myApplication = simple(aContext, "APPLICATION_CONTEXT", { Text(anApplication.Context) });
    simple(aContext, "APPLICATION_PROTOCOL_DEFINITION",
           { Text(anApplication.Status), Text(anApplication.Schema), Integer(anApplication.Year), Ref(myApplication) });
  }
  const TCollection_AsciiString aName = TCollection_AsciiString("Part ") + (++myNbProducts);
  const Entity aProductContext =
    simple(aContext, isAP203 ? "MECHANICAL_CONTEXT" : "PRODUCT_CONTEXT", { Text(""), Ref(myApplication), Text("mechanical") });
  const Entity aProduct = simple(aContext, "PRODUCT", { Text(aName), Text(aName), Text(""), Refs({ aProductContext }) });
  simple(aContext, "PRODUCT_RELATED_PRODUCT_CATEGORY", { Text("part"), Unset(), Refs({ aProduct }) });
  const Entity aFormation = isAP203
                              ? simple(aContext, "PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE",
                                       { Text(""), Text(""), Ref(aProduct), Enum("NOT_KNOWN") })
                              : simple(aContext, "PRODUCT_DEFINITION_FORMATION", { Text(""), Text(""), Ref(aProduct) });
  // The supertype in every schema: readers that select by life-cycle
  // stage look for it by name.
  const Entity aDefinitionContext =
    simple(aContext, "PRODUCT_DEFINITION_CONTEXT", { Text("part definition"), Ref(myApplication), Text("design") });
  const Entity aDefinition =
    simple(aContext, "PRODUCT_DEFINITION", { Text("design"), Text(""), Ref(aFormation), Ref(aDefinitionContext) });
  const Entity aShape = simple(aContext, "PRODUCT_DEFINITION_SHAPE", { Text(""), Text(""), Ref(aDefinition) });
  const Entity aLink = simple(aContext, "SHAPE_DEFINITION_REPRESENTATION", { Ref(aShape), Ref(aRepresentation) });

  const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
  aBinder->SetResult(aLink);
  return aBinder;
}
