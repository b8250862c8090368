#ifndef BinDrivers_HeaderFile
#define BinDrivers_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <TDocStd_Application.hxx>

//! The binary document format of the framework ("BinTree", extension
//! "tbf"): the label tree, standard attributes and named shapes.
class BinDrivers
{
public:
  //! Defines the format on theApplication with the drivers of this package.
  static void DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication);

  //! The drivers of the format's attributes.
  static quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);
};

#endif
