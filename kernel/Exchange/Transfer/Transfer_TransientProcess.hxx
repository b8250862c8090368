#ifndef Transfer_TransientProcess_HeaderFile
#define Transfer_TransientProcess_HeaderFile

#include <Interface_HGraph.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Transfer_ProcessForTransient.hxx>

//! The process that reads: its starts are the entities of a file model,
//! its results the objects (shapes ...) made from them. It knows the model
//! (checks are numbered by entity number) and, when given, its graph, and
//! keeps named context objects for the actors.
class Transfer_TransientProcess : public Transfer_ProcessForTransient
{
  QRV_DEFINE_RTTI(Transfer_TransientProcess, Transfer_ProcessForTransient)
public:
  explicit Transfer_TransientProcess(const Standard_Integer theNb = 10000);

  void SetModel(const quorvane::handle<Interface_InterfaceModel>& theModel) { myModel = theModel; }
  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }
  //! Sets the graph, and the model from it.
  void SetGraph(const quorvane::handle<Interface_HGraph>& theGraph);
  Standard_Boolean HasGraph() const { return !myGraph.IsNull(); }
  const quorvane::handle<Interface_HGraph>& HGraph() const { return myGraph; }
  //! The graph; Standard_NoSuchObject when none was set.
  const Interface_Graph& Graph() const;

  //! Named objects shared by the actors of a transfer.
  void SetContext(const Standard_CString theName, const quorvane::handle<Standard_Transient>& theContext);
  //! The context theName when it is of theType (or derived).
  Standard_Boolean GetContext(const Standard_CString theName, const quorvane::handle<Standard_Type>& theType,
                              quorvane::handle<Standard_Transient>& theContext) const;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& Context() { return myContext; }

  //! Prints "#<number>" of theStart in the model, or its type.
  void PrintTrace(const quorvane::handle<Standard_Transient>& theStart,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;
  //! The number of theStart in the model (0 when none).
  Standard_Integer CheckNum(const quorvane::handle<Standard_Transient>& theStart) const override;

  //! The entities of theType (or derived) sharing theStart (needs the graph).
  Interface_EntityIterator TypedSharings(const quorvane::handle<Standard_Transient>& theStart,
                                         const quorvane::handle<Standard_Type>& theType) const;
  //! False when the model reports theEntity as unknown or read with fails.
  Standard_Boolean IsDataLoaded(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! True when the model reports theEntity as read with fails.
  Standard_Boolean IsDataFail(const quorvane::handle<Standard_Transient>& theEntity) const;

  //! Prints the counts of the transfer: theMode 0 roots only, 1 every start.
  void PrintStats(const Standard_Integer theMode, const quorvane::handle<Message_Messenger>& theMessenger) const;

  //! The entities a reader declared to transfer as roots (filled by callers).
  const quorvane::handle<TColStd_HSequenceOfTransient>& RootsForTransfer() const { return myRootsForTransfer; }

private:
  quorvane::handle<Interface_InterfaceModel> myModel;
  quorvane::handle<Interface_HGraph> myGraph;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> myContext;
  quorvane::handle<TColStd_HSequenceOfTransient> myRootsForTransfer;
};

#endif
