#ifndef XSControl_TransferWriter_HeaderFile
#define XSControl_TransferWriter_HeaderFile

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message_ProgressIndicator.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_FinderProcess.hxx>

class XSControl_Controller;

//! The writing side of a work session: the norm's controller, the finder
//! process that maps what was written to the entities made, and the
//! writing mode handed to the write actor.
class XSControl_TransferWriter : public Standard_Transient
{
  QRV_DEFINE_RTTI(XSControl_TransferWriter, Standard_Transient)
public:
  XSControl_TransferWriter();

  const quorvane::handle<Transfer_FinderProcess>& FinderProcess() const { return myProcess; }
  //! Replaces the process (a null one is replaced by a new empty process).
  void SetFinderProcess(const quorvane::handle<Transfer_FinderProcess>& theProcess);
  const quorvane::handle<XSControl_Controller>& Controller() const { return myController; }
  void SetController(const quorvane::handle<XSControl_Controller>& theController);

  //! Forgets the results: a new process (its model is kept unless theMode is -1).
  void Clear(const Standard_Integer theMode);

  Standard_Integer TransferMode() const { return myTransferMode; }
  void SetTransferMode(const Standard_Integer theMode) { myTransferMode = theMode; }

  Standard_Boolean RecognizeTransient(const quorvane::handle<Standard_Transient>& theObject);
  IFSelect_ReturnStatus TransferWriteTransient(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                               const quorvane::handle<Standard_Transient>& theObject,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  Standard_Boolean RecognizeShape(const TopoDS_Shape& theShape);
  //! Writes theShape into theModel through the controller; RetError
  //! without controller, RetVoid without model (see
  //! XSControl_Controller::TransferWriteShape for the others).
  IFSelect_ReturnStatus TransferWriteShape(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                           const TopoDS_Shape& theShape,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! The checks of the writing process.
  Interface_CheckIterator CheckList() const;
  //! The same, numbered by the model's entities.
  Interface_CheckIterator ResultCheckList(const quorvane::handle<Interface_InterfaceModel>& theModel) const;

  void PrintStats(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theWhat) const;

private:
  quorvane::handle<XSControl_Controller> myController;
  quorvane::handle<Transfer_FinderProcess> myProcess;
  Standard_Integer myTransferMode;
};

#endif
