#ifndef XtCAFControl_Reader_HeaderFile
#define XtCAFControl_Reader_HeaderFile

#include <XSControl_CafReader.hxx>

//! Reads Parasolid XT transmit files (text or binary) into XCAF documents.
class XtCAFControl_Reader : public XSControl_CafReader
{
public:
  //! A reader on a new work session with the XT norm, colour and name modes on.
  XtCAFControl_Reader();
};

#endif
