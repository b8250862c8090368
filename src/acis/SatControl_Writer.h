#ifndef SatControl_Writer_HeaderFile
#define SatControl_Writer_HeaderFile

#include <XSControl_Writer.hxx>

#include <ostream>

//! Writes shapes as ACIS SAT or SAB through the SAT norm: TransferShape
//! adds a body per shape to the session's model, WriteFile writes SAB when
//! the name holds ".sab", SAT text otherwise; WriteStream either form.
class SatControl_Writer : public XSControl_Writer
{
public:
  //! A writer on a new work session with the SAT norm.
  SatControl_Writer();
  SatControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch = Standard_True);

  //! Writes the session's model as SAT text (theIsText) or SAB bytes;
  //! RetDone when written, RetError when there is no SAT model or the
  //! stream failed.
  IFSelect_ReturnStatus WriteStream(std::ostream& theStream, bool theIsText);
};

#endif
