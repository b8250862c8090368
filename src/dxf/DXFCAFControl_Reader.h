#ifndef DXFCAFControl_Reader_HeaderFile
#define DXFCAFControl_Reader_HeaderFile

#include <XSControl_CafReader.hxx>

//! Reads DXF drawings into XCAF documents (block inserts as assemblies).
class DXFCAFControl_Reader : public XSControl_CafReader
{
public:
  //! A reader on a new work session with the DXF norm, colour and name modes on.
  DXFCAFControl_Reader();
};

#endif
