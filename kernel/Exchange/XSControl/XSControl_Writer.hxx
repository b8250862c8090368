#ifndef XSControl_Writer_HeaderFile
#define XSControl_Writer_HeaderFile

#include <XSControl_WorkSession.hxx>

//! Writes shapes to a file of a norm: shapes are transferred into the
//! session's model (made by the norm), which WriteFile then writes through
//! the work library.
class XSControl_Writer
{
public:
  //! A writer with a new work session and no norm.
  XSControl_Writer();
  //! A writer with a new work session, on the norm recorded under theNorm.
  explicit XSControl_Writer(const Standard_CString theNorm);
  //! A writer on theSession; with theScratch a new model is made (when
  //! the session has a norm).
  XSControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession,
                   const Standard_Boolean theScratch = Standard_True);
  virtual ~XSControl_Writer() {}

  //! Selects the norm theNorm; the session gets a model of the norm when
  //! it has none or one of another norm. False when no norm has that name.
  Standard_Boolean SetNorm(const Standard_CString theNorm);
  void SetWS(const quorvane::handle<XSControl_WorkSession>& theSession,
             const Standard_Boolean theScratch = Standard_True);
  const quorvane::handle<XSControl_WorkSession>& WS() const { return myWS; }

  //! The session's model; a new one when theNewOne or when there is none.
  quorvane::handle<Interface_InterfaceModel> Model(const Standard_Boolean theNewOne = Standard_False);

  //! Transfers theShape into the model with the writing mode theMode.
  IFSelect_ReturnStatus TransferShape(const TopoDS_Shape& theShape, const Standard_Integer theMode = 0,
                                      const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Writes the model to theFileName (RetDone when written).
  IFSelect_ReturnStatus WriteFile(const Standard_CString theFileName);
  IFSelect_ReturnStatus WriteFile(const TCollection_AsciiString& theFileName) { return WriteFile(theFileName.ToCString()); }

  //! Prints the counts of the transfers (theWhat 0 roots, 1 every start).
  void PrintStatsTransfer(const Standard_Integer theWhat, const Standard_Integer theMode = 0) const;

protected:
  quorvane::handle<XSControl_WorkSession> myWS;
};

#endif
