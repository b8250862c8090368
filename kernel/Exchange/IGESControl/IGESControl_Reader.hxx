#ifndef IGESControl_Reader_HeaderFile
#define IGESControl_Reader_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <XSControl_Reader.hxx>

//! Reads IGES files into shapes: ReadFile, then TransferRoots (one shape per
//! root; "read.iges.onlyvisible" keeps the roots that are not blanked).
class IGESControl_Reader : public XSControl_Reader
{
public:
  IGESControl_Reader();

  //! The read model; null before a file was read.
  quorvane::handle<IGESData_IGESModel> IGESModel() const;

  //! The roots of the read model (see IGESToBRep_Actor::Roots).
  Standard_Integer NbRootsForTransfer() override;

  //! Fills theRoots with the roots of theSession's IGES model, with
  //! "read.iges.onlyvisible" applied, and records in the session's transient
  //! process a warning for each independent entity that gives no shape and
  //! is skipped.
  static void FillRoots(const quorvane::handle<XSControl_WorkSession>& theSession, TColStd_SequenceOfTransient& theRoots);
};

#endif
