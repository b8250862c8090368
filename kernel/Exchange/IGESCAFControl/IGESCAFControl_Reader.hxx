#ifndef IGESCAFControl_Reader_HeaderFile
#define IGESCAFControl_Reader_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <XSControl_CafReader.hxx>

//! Reads IGES files into XCAF documents through the IGES norm.
class IGESCAFControl_Reader : public XSControl_CafReader
{
public:
  IGESCAFControl_Reader();

  //! The read model; null before a file was read.
  quorvane::handle<IGESData_IGESModel> IGESModel() const { return quorvane::handle<IGESData_IGESModel>::DownCast(Model()); }
};

#endif
