#ifndef SatControl_Reader_HeaderFile
#define SatControl_Reader_HeaderFile

#include <XSControl_Reader.hxx>

#include <istream>

//! Reads SAT and SAB files through the SAT norm; the roots are the root
//! entities of the file (its bodies, mostly), which the read actor sorts.
class SatControl_Reader : public XSControl_Reader
{
public:
  //! A reader on a new work session with the SAT norm.
  SatControl_Reader();
  SatControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch = Standard_True);

  using XSControl_Reader::ReadStream;
  //! Reads SAT text or SAB bytes from theStream; RetDone when read, RetError otherwise.
  IFSelect_ReturnStatus ReadStream(std::istream& theStream);

  Standard_Integer NbRootsForTransfer() override;
};

#endif
