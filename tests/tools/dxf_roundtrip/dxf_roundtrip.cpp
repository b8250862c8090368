// Reads a DXF file through the record layer and writes it back, or dumps it.
//   dxf_roundtrip IN OUT          write IN back as OUT ("write.dxf.version" Undef: $ACADVER kept)
//   dxf_roundtrip --dump LEVEL IN every record of IN through the work library's dump at LEVEL (0 to 4)
#include <DxfFile.h>
#include <DxfFile_WorkLibrary.h>
#include <DxfSection_Model.h>

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace
{
  quorvane::handle<DxfSection_Model> read(const char* thePath)
  {
    const DxfFile_WorkLibrary aLibrary;
    quorvane::handle<Interface_InterfaceModel> aModel;
    if (aLibrary.ReadFile(thePath, aModel, DxfFile::Protocol()) != 0)
    {
      std::cerr << "cannot read " << thePath << std::endl;
      if (!aModel.IsNull() && aModel->GlobalCheck(true)->NbFails() > 0)
        std::cerr << aModel->GlobalCheck(true)->CFail(1) << std::endl;
      return nullptr;
    }
    return quorvane::handle<DxfSection_Model>::DownCast(aModel);
  }
}

int main(int theNbArgs, char** theArgs)
{
  DxfFile::Init();
  if (theNbArgs == 4 && std::strcmp(theArgs[1], "--dump") == 0)
  {
    const quorvane::handle<DxfSection_Model> aModel = read(theArgs[3]);
    if (aModel.IsNull())
      return 1;
    const quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(new Message_PrinterOStream(Message_Trace));
    const DxfFile_WorkLibrary aLibrary;
    for (int anIndex = 1; anIndex <= aModel->NbEntities(); ++anIndex)
      aLibrary.DumpEntity(aModel, DxfFile::Protocol(), aModel->Value(anIndex), aMessenger, std::atoi(theArgs[2]));
    return 0;
  }
  if (theNbArgs != 3)
  {
    std::cerr << "usage: dxf_roundtrip IN OUT | --dump LEVEL IN" << std::endl;
    return 2;
  }
  const quorvane::handle<DxfSection_Model> aModel = read(theArgs[1]);
  if (aModel.IsNull())
    return 1;
  Interface_Static::SetCVal("write.dxf.version", "Undef");
  IFSelect_ContextWrite aContext(aModel, DxfFile::Protocol(), theArgs[2]);
  if (!DxfFile_WorkLibrary().WriteFile(aContext))
  {
    std::cerr << "cannot write " << theArgs[2] << std::endl;
    return 1;
  }
  return 0;
}
