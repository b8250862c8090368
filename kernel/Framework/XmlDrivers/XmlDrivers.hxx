#ifndef XmlDrivers_HeaderFile
#define XmlDrivers_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <TDocStd_Application.hxx>

//! The XML document format of the framework ("XmlTree", extension "xml"):
//! the label tree, standard attributes and named shapes.
class XmlDrivers
{
public:
  static void DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication);
};

#endif
