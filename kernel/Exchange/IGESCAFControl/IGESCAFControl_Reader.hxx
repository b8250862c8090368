#ifndef IGESCAFControl_Reader_HeaderFile
#define IGESCAFControl_Reader_HeaderFile

#include <XSControl_CafReader.hxx>

//! Reads IGES files into XCAF documents through the IGES norm.
class IGESCAFControl_Reader : public XSControl_CafReader
{
public:
  IGESCAFControl_Reader();
};

#endif
