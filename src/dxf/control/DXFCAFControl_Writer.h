#ifndef DXFCAFControl_Writer_HeaderFile
#define DXFCAFControl_Writer_HeaderFile

#include <XSControl_CafWriter.hxx>

//! Writes XCAF documents to DXF drawings, with names, colours, layers and
//! block structure.
class DXFCAFControl_Writer : public XSControl_CafWriter
{
public:
  //! A writer on a new work session with the DXF norm, colour, name and layer modes on.
  DXFCAFControl_Writer();
};

#endif
