#ifndef XSControl_Controller_HeaderFile
#define XSControl_Controller_HeaderFile

#include <IFSelect_ReturnStatus.hxx>
#include <IFSelect_WorkLibrary.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_Sequence.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_ActorOfFinderProcess.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>

class Transfer_FinderProcess;
class XSControl_WorkSession;

//! A norm of exchange as the readers and writers see it: its names, its
//! protocol and work library (the file side), its read and write actors
//! (the translation), the model of a new file, and the items it adds to
//! the sessions that select it.
//!
//! Controllers are recorded by name, process-wide, and selected by name
//! (XSControl_WorkSession::SelectNorm). Each norm derives one, fills the
//! adaptor members in its constructor and records it once.
class XSControl_Controller : public Standard_Transient
{
  QRV_DEFINE_RTTI(XSControl_Controller, Standard_Transient)
public:
  void SetNames(const Standard_CString theLongName, const Standard_CString theShortName);
  //! Records the controller under its short and its long name.
  void AutoRecord() const;
  //! Records the controller under theName (replacing another of that name).
  void Record(const Standard_CString theName) const;
  //! The controller recorded under theName; null when none.
  static quorvane::handle<XSControl_Controller> Recorded(const Standard_CString theName);
  //! The short name with theRsc, the long name otherwise.
  Standard_CString Name(const Standard_Boolean theRsc = Standard_False) const
  {
    return theRsc ? myShortName.ToCString() : myLongName.ToCString();
  }

  const quorvane::handle<Interface_Protocol>& Protocol() const { return myAdaptorProtocol; }
  const quorvane::handle<IFSelect_WorkLibrary>& WorkLibrary() const { return myAdaptorLibrary; }

  //! A new empty model of the norm, for writing.
  virtual quorvane::handle<Interface_InterfaceModel> NewModel() const = 0;
  //! The actor that reads theModel (the norm's read actor by default).
  virtual quorvane::handle<Transfer_ActorOfTransientProcess> ActorRead(
    const quorvane::handle<Interface_InterfaceModel>& theModel) const;
  //! The actor that writes (null when the norm does not write).
  virtual quorvane::handle<Transfer_ActorOfFinderProcess> ActorWrite() const;

  //! The range of writing modes for shapes (theIsShape) or other objects.
  void SetModeWrite(const Standard_Integer theMin, const Standard_Integer theMax,
                    const Standard_Boolean theIsShape = Standard_True);
  void SetModeWriteHelp(const Standard_Integer theMode, const Standard_CString theHelp,
                        const Standard_Boolean theIsShape = Standard_True);
  //! False when no range was set.
  Standard_Boolean ModeWriteBounds(Standard_Integer& theMin, Standard_Integer& theMax,
                                   const Standard_Boolean theIsShape = Standard_True) const;
  //! True when theMode is in the range (or no range is set).
  Standard_Boolean IsModeWrite(const Standard_Integer theMode, const Standard_Boolean theIsShape = Standard_True) const;
  Standard_CString ModeWriteHelp(const Standard_Integer theMode, const Standard_Boolean theIsShape = Standard_True) const;

  //! True when the write actor recognises theObject (wrapped in a mapper).
  virtual Standard_Boolean RecognizeWriteTransient(const quorvane::handle<Standard_Transient>& theObject,
                                                   const Standard_Integer theMode = 0) const;
  //! Transfers theObject into theModel through theProcess and the write actor.
  virtual IFSelect_ReturnStatus TransferWriteTransient(const quorvane::handle<Standard_Transient>& theObject,
                                                       const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                       const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                       const Standard_Integer theMode = 0,
                                                       const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr) const;
  //! True when the write actor recognises theShape (wrapped in a shape mapper).
  virtual Standard_Boolean RecognizeWriteShape(const TopoDS_Shape& theShape, const Standard_Integer theMode = 0) const;
  //! Transfers theShape into theModel: the process (given theModel and the
  //! write actor) transfers a shape mapper of it; every transient result
  //! of the binder chain is added to theModel with what it refers to.
  //! RetVoid for a null shape or without process or model, RetError
  //! without write actor, RetFail when no entity resulted, RetDone else.
  virtual IFSelect_ReturnStatus TransferWriteShape(const TopoDS_Shape& theShape,
                                                   const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                   const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                   const Standard_Integer theMode = 0,
                                                   const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr) const;

  //! An item (signature, counter ...) that Customise adds to the sessions
  //! under theName; theToApply tells whether it takes part in their work.
  void AddSessionItem(const quorvane::handle<Standard_Transient>& theItem, const Standard_CString theName,
                      const Standard_Boolean theToApply = Standard_False);
  quorvane::handle<Standard_Transient> SessionItem(const Standard_CString theName) const;
  //! Adds the session items to theSession.
  virtual void Customise(quorvane::handle<XSControl_WorkSession>& theSession);

  //! The names of the static parameters the norm reads (see TraceStatic).
  const NCollection_Sequence<TCollection_AsciiString>& TracedStatics() const { return myStaticNames; }

protected:
  XSControl_Controller(const Standard_CString theLongName, const Standard_CString theShortName);

  //! Notes that the norm uses the static parameter theName; theUse tells
  //! for what (5 reading, 6 writing, other values norm-specific).
  void TraceStatic(const Standard_CString theName, const Standard_Integer theUse);

  //! Transfers a finder through theProcess into theModel (see TransferWriteShape).
  IFSelect_ReturnStatus transferFinder(const quorvane::handle<Transfer_Finder>& theFinder,
                                       const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                       const quorvane::handle<Interface_InterfaceModel>& theModel,
                                       const Standard_Integer theMode,
                                       const quorvane::handle<Message_ProgressIndicator>& theProgress) const;
  //! The same through theActor instead of the norm's write actor.
  IFSelect_ReturnStatus transferFinder(const quorvane::handle<Transfer_Finder>& theFinder,
                                       const quorvane::handle<Transfer_ActorOfFinderProcess>& theActor,
                                       const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                       const quorvane::handle<Interface_InterfaceModel>& theModel,
                                       const Standard_Integer theMode,
                                       const quorvane::handle<Message_ProgressIndicator>& theProgress) const;

protected:
  TCollection_AsciiString myShortName;
  TCollection_AsciiString myLongName;
  quorvane::handle<IFSelect_WorkLibrary> myAdaptorLibrary;
  quorvane::handle<Interface_Protocol> myAdaptorProtocol;
  quorvane::handle<Transfer_ActorOfTransientProcess> myAdaptorRead;
  quorvane::handle<Transfer_ActorOfFinderProcess> myAdaptorWrite;

private:
  struct ModeRange
  {
    Standard_Boolean IsSet = Standard_False;
    Standard_Integer Min = 0, Max = 0;
    NCollection_DataMap<Standard_Integer, TCollection_AsciiString> Helps;
  };
  struct SessionItemInfo
  {
    TCollection_AsciiString Name;
    quorvane::handle<Standard_Transient> Item;
    Standard_Boolean ToApply = Standard_False;
  };

  ModeRange myShapeModes;
  ModeRange myTransientModes;
  NCollection_Sequence<SessionItemInfo> mySessionItems;
  NCollection_Sequence<TCollection_AsciiString> myStaticNames;
  NCollection_Sequence<Standard_Integer> myStaticUses;
};

#endif
