#ifndef XSControl_TransferReader_HeaderFile
#define XSControl_TransferReader_HeaderFile

#include <Interface_HGraph.hxx>
#include <Message_ProgressIndicator.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>
#include <Transfer_TransientProcess.hxx>

class XSControl_Controller;

//! The reading side of a work session: the model read, the norm's read
//! actor and the transient process that holds the results. Transfers are
//! made one entity, a list, or the roots at a time, into one process that
//! lives until Clear; results may be recorded (remembered per entity).
class XSControl_TransferReader : public Standard_Transient
{
  QRV_DEFINE_RTTI(XSControl_TransferReader, Standard_Transient)
public:
  XSControl_TransferReader() {}

  //! The norm: its read actor is taken when none is set.
  void SetController(const quorvane::handle<XSControl_Controller>& theController);
  void SetActor(const quorvane::handle<Transfer_ActorOfTransientProcess>& theActor) { myActor = theActor; }
  //! The actor; asked from the controller (for the model) when none is set.
  quorvane::handle<Transfer_ActorOfTransientProcess> Actor();

  //! The model to read from; a different model forgets the results.
  void SetModel(const quorvane::handle<Interface_InterfaceModel>& theModel);
  //! The graph (and its model).
  void SetGraph(const quorvane::handle<Interface_HGraph>& theGraph);
  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }
  const quorvane::handle<Interface_HGraph>& Graph() const { return myGraph; }

  //! Named objects handed to the process at each BeginTransfer.
  void SetContext(const Standard_CString theName, const quorvane::handle<Standard_Transient>& theContext);
  Standard_Boolean GetContext(const Standard_CString theName, const quorvane::handle<Standard_Type>& theType,
                              quorvane::handle<Standard_Transient>& theContext) const;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& Context() { return myContext; }

  void SetFileName(const Standard_CString theName) { myFileName = theName != nullptr ? theName : ""; }
  Standard_CString FileName() const { return myFileName.ToCString(); }

  //! Forgets: bit 1 the recorded results; bit 2 the model, graph, process
  //! and context. -1 forgets everything.
  void Clear(const Standard_Integer theMode);

  const quorvane::handle<Transfer_TransientProcess>& TransientProcess() const { return myProcess; }
  //! Replaces the process (its model and graph are those of this reader).
  void SetTransientProcess(const quorvane::handle<Transfer_TransientProcess>& theProcess);

  //! Prepares a transfer: makes the process when there is none (sized for
  //! the model), installs the actor (alone), the error handle and the
  //! context. False without model or actor.
  Standard_Boolean BeginTransfer();
  //! True when the actor recognises theEntity.
  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theEntity);

  //! Transfers theEntity as a root; 1 when it got a result, 0 otherwise.
  //! With theToRecord the result is recorded.
  Standard_Integer TransferOne(const quorvane::handle<Standard_Transient>& theEntity,
                               const Standard_Boolean theToRecord = Standard_True,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfers the entities of theList; returns how many got a result.
  Standard_Integer TransferList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                                const Standard_Boolean theToRecord = Standard_True,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfers the root entities of theGraph that the actor recognises;
  //! returns how many got a result.
  Standard_Integer TransferRoots(const Interface_Graph& theGraph,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Records the present result of theEntity; false when it has none.
  Standard_Boolean RecordResult(const quorvane::handle<Standard_Transient>& theEntity);
  Standard_Boolean IsRecorded(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! True when theEntity has a result in the process.
  Standard_Boolean HasResult(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The recorded entities, in model order.
  quorvane::handle<TColStd_HSequenceOfTransient> RecordedList() const;
  //! Forgets the recorded result of theEntity.
  Standard_Boolean Skip(const quorvane::handle<Standard_Transient>& theEntity);

  //! The shape result of theEntity; null when none.
  TopoDS_Shape ShapeResult(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The entity whose shape result is theShape (same shape, orientation
  //! ignored); null when none.
  quorvane::handle<Standard_Transient> EntityFromShapeResult(const TopoDS_Shape& theShape) const;
  //! The shapes of the recorded results (theIsRecorded), or of the roots of the process.
  quorvane::handle<TopTools_HSequenceOfShape> ShapeResultList(const Standard_Boolean theIsRecorded);

  //! The checks of the process (fails only when theErrorsOnly).
  Interface_CheckIterator CheckList(const Standard_Boolean theErrorsOnly = Standard_False) const;
  //! The checks of the last transfer of one entity, list or roots.
  const Interface_CheckIterator& LastCheckList() const { return myLastChecks; }

  //! Prints counts of the process (theWhat 0 roots, 1 every start).
  void PrintStats(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theWhat) const;

private:
  quorvane::handle<XSControl_Controller> myController;
  TCollection_AsciiString myFileName;
  quorvane::handle<Interface_InterfaceModel> myModel;
  quorvane::handle<Interface_HGraph> myGraph;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> myContext;
  quorvane::handle<Transfer_ActorOfTransientProcess> myActor;
  quorvane::handle<Transfer_TransientProcess> myProcess;
  NCollection_DataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Transfer_Binder>> myResults;
  Interface_CheckIterator myLastChecks;
};

#endif
