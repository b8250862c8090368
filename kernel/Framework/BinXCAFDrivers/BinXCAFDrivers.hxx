#ifndef BinXCAFDrivers_HeaderFile
#define BinXCAFDrivers_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <TDocStd_Application.hxx>

//! The binary XCAF document format ("BinXCAF", extension "xbf"): the
//! binary document with the XCAF attributes.
class BinXCAFDrivers
{
public:
  //! Defines the format on theApplication with the drivers of this package.
  static void DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication);

  //! The drivers of the format's attributes: those of BinDrivers and XCAF.
  static quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);
};

#endif
