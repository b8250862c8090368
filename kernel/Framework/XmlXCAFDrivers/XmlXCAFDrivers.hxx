#ifndef XmlXCAFDrivers_HeaderFile
#define XmlXCAFDrivers_HeaderFile

#include <TDocStd_Application.hxx>

//! The XML XCAF document format ("XmlXCAF", extension "xml"): the XML
//! document with the XCAF attributes (the drivers of BinXCAFDrivers).
class XmlXCAFDrivers
{
public:
  static void DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication);
};

#endif
