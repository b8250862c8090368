#ifndef XSControl_WorkSession_HeaderFile
#define XSControl_WorkSession_HeaderFile

#include <IFSelect_WorkSession.hxx>
#include <XSControl_Controller.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_TransferWriter.hxx>

//! A work session bound to a norm (its controller, selected by name) with
//! its reading side (transfer reader and transient process) and its
//! writing side (transfer writer and finder process).
class XSControl_WorkSession : public IFSelect_WorkSession
{
  QRV_DEFINE_RTTI(XSControl_WorkSession, IFSelect_WorkSession)
public:
  XSControl_WorkSession();

  //! Forgets data: 1..4 as IFSelect_WorkSession, 5 the reading results,
  //! 6 the writing results, 7 both.
  void ClearData(const Standard_Integer theMode) override;

  //! Selects the norm recorded under theName; false when none is.
  Standard_Boolean SelectNorm(const Standard_CString theName);
  //! Binds the session to theController: its protocol and work library,
  //! its actors for the transfers, and its session items.
  void SetController(const quorvane::handle<XSControl_Controller>& theController);
  //! The name of the selected norm (short with theRsc); "" when none.
  Standard_CString SelectedNorm(const Standard_Boolean theRsc = Standard_False) const;
  const quorvane::handle<XSControl_Controller>& NormAdaptor() const { return myController; }

  //! Named objects for the transfers (handed to the transfer reader).
  const NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& Context() const { return myContext; }
  void SetAllContext(const NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& theContext);
  void ClearContext();

  //! Prepares the transfer reader: 0 forgets everything and takes the
  //! session's model; 1 forgets the results and the process, keeps the
  //! model; 2 makes sure a process exists for the model; 3 empties the
  //! process; 4 as 0, then begins a transfer (a new process with the
  //! norm's read actor), ready for a new model.
  void InitTransferReader(const Standard_Integer theMode);
  void SetTransferReader(const quorvane::handle<XSControl_TransferReader>& theReader);
  const quorvane::handle<XSControl_TransferReader>& TransferReader() const { return myTransferReader; }
  //! The transient process of the transfer reader (may be null).
  quorvane::handle<Transfer_TransientProcess> MapReader() const;
  //! Gives the transfer reader theProcess (and its model); false for a null process.
  Standard_Boolean SetMapReader(const quorvane::handle<Transfer_TransientProcess>& theProcess);
  //! The result of theEntity: its shape wrapped, or its transient (theMode
  //! 0), or null.
  quorvane::handle<Standard_Transient> Result(const quorvane::handle<Standard_Transient>& theEntity,
                                              const Standard_Integer theMode) const;
  //! Transfers theEntity (the roots when it is the model); returns how
  //! many got a result.
  Standard_Integer TransferReadOne(const quorvane::handle<Standard_Transient>& theEntity,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfers the roots of the model.
  Standard_Integer TransferReadRoots(const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! A new empty model of the norm, which becomes the session's (and the
  //! writing process's); null without norm.
  quorvane::handle<Interface_InterfaceModel> NewModel();

  const quorvane::handle<XSControl_TransferWriter>& TransferWriter() const { return myTransferWriter; }
  Standard_Boolean SetMapWriter(const quorvane::handle<Transfer_FinderProcess>& theProcess);
  //! Writes theShape into the model (RetVoid without model); then, with
  //! theToComputeGraph, computes the graph again.
  IFSelect_ReturnStatus TransferWriteShape(const TopoDS_Shape& theShape,
                                           const Standard_Boolean theToComputeGraph = Standard_True,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! The checks of the writing, numbered by the model's entities.
  Interface_CheckIterator TransferWriteCheckList() const;

private:
  quorvane::handle<XSControl_Controller> myController;
  quorvane::handle<XSControl_TransferReader> myTransferReader;
  quorvane::handle<XSControl_TransferWriter> myTransferWriter;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> myContext;
};

#endif
