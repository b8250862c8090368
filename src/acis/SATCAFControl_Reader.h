#ifndef SATCAFControl_Reader_HeaderFile
#define SATCAFControl_Reader_HeaderFile

#include <XSControl_CafReader.hxx>

//! Reads ACIS SAT (text) and SAB (binary) files into XCAF documents;
//! the first bytes tell which.
class SATCAFControl_Reader : public XSControl_CafReader
{
public:
  //! A reader on a new work session with the SAT norm, colour and name modes on.
  SATCAFControl_Reader();
};

#endif
