#ifndef XSControl_Reader_HeaderFile
#define XSControl_Reader_HeaderFile

#include <IFSelect_PrintCount.hxx>
#include <TColStd_SequenceOfTransient.hxx>
#include <TopTools_SequenceOfShape.hxx>
#include <XSControl_WorkSession.hxx>

#include <istream>

//! Reads a file of a norm into shapes: ReadFile loads the model through
//! the work session, then roots or entities are transferred into shapes,
//! which accumulate in the reader until ClearShapes.
//!
//! The roots for transfer are, by default, the entities of the model that
//! no other entity refers to and that the read actor recognises; a norm
//! may compute them otherwise (NbRootsForTransfer), filling myRoots and
//! setting myRootsComputed.
class XSControl_Reader
{
public:
  //! A reader with a new work session and no norm.
  XSControl_Reader();
  //! A reader with a new work session, on the norm recorded under theNorm.
  explicit XSControl_Reader(const Standard_CString theNorm);
  //! A reader on theSession; with theScratch the session forgets its model.
  XSControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                   const Standard_Boolean theScratch = Standard_True);
  virtual ~XSControl_Reader() {}

  //! Selects the norm theNorm in the session (made when there is none).
  Standard_Boolean SetNorm(const Standard_CString theNorm);
  //! Works on theSession from now on; the roots and shapes are forgotten.
  void SetWS(const quorvane::handle<XSControl_WorkSession>& theSession,
             const Standard_Boolean theScratch = Standard_True);
  const quorvane::handle<XSControl_WorkSession>& WS() const { return myWS; }

  //! Reads the file into the session's model and prepares the transfer
  //! reader for it; the status of the reading (RetDone when read).
  IFSelect_ReturnStatus ReadFile(const Standard_CString theFileName);
  IFSelect_ReturnStatus ReadFile(const TCollection_AsciiString& theFileName) { return ReadFile(theFileName.ToCString()); }
  //! The same from an open stream.
  IFSelect_ReturnStatus ReadStream(const Standard_CString theName, std::istream& theStream);

  quorvane::handle<Interface_InterfaceModel> Model() const;

  //! Number of roots for transfer (computed once per model).
  virtual Standard_Integer NbRootsForTransfer();
  //! Root theNum (1..); null outside.
  quorvane::handle<Standard_Transient> RootForTransfer(const Standard_Integer theNum = 1);
  //! Transfers root theNum; true when it gave a shape (appended to the shapes).
  Standard_Boolean TransferOneRoot(const Standard_Integer theNum = 1,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfers entity theNum of the model.
  Standard_Boolean TransferOne(const Standard_Integer theNum,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfers theEntity; true when it gave a result (its shape, null
  //! when the result is not a shape, is appended).
  Standard_Boolean TransferEntity(const quorvane::handle<Standard_Transient>& theEntity,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfers the entities of theList; returns how many gave a result.
  Standard_Integer TransferList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Transfers every root; returns how many gave a shape.
  Standard_Integer TransferRoots(const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  void ClearShapes() { myShapes.Clear(); }
  Standard_Integer NbShapes() const { return myShapes.Length(); }
  //! Shape theNum (1..NbShapes); Standard_OutOfRange outside.
  TopoDS_Shape Shape(const Standard_Integer theNum = 1) const;
  //! The only shape, or a compound of all of them; null when there is none.
  TopoDS_Shape OneShape() const;
  TopTools_SequenceOfShape& Shapes() { return myShapes; }

  //! Prints the checks of the loading (reading) of the model.
  void PrintCheckLoad(const Standard_Boolean theFailsOnly, const IFSelect_PrintCount theMode) const;
  //! Prints the checks of the transfers made since the model was read.
  void PrintCheckTransfer(const Standard_Boolean theFailsOnly, const IFSelect_PrintCount theMode) const;
  //! Prints the counts of the transfer (theWhat 0 roots, 1 every start).
  void PrintStatsTransfer(const Standard_Integer theWhat, const Standard_Integer theMode = 0) const;
  //! Counts, over theList (every mapped start when null): how many starts
  //! are mapped, how many have a result, how many have fails.
  void GetStatsTransfer(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                        Standard_Integer& theNbMapped, Standard_Integer& theNbWithResult,
                        Standard_Integer& theNbWithFail) const;

protected:
  quorvane::handle<XSControl_WorkSession> myWS;
  TColStd_SequenceOfTransient myRoots;
  Standard_Boolean myRootsComputed;
  TopTools_SequenceOfShape myShapes;
};

#endif
