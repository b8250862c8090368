#include "JtData_Setup.h"

#include "JtAttribute_Base.h"
#include "JtElement_Base.h"
#include "JtNode_Base.h"

#include <Message_MsgFile.hxx>
#include <Standard_ProgramError.hxx>

namespace
{
  //! The built-in JT message resource, in the kernel's message-file syntax.
  const char THE_JT_MESSAGES[] =
  "! Message file for JT Reader\n"
  "\n"
  ".JtData_Model.Done1\n"
  "Info: File version = %s\n"
  "\n"
  ".JtData_Model.Done2\n"
  "Info: Byte order = %s\n"
  "\n"
  ".JtData_Model.Done3\n"
  "Info: LSG segment is found at offset %s\n"
  "\n"
  ".JtData_Model.Done4\n"
  "Info: TOC entries count = %s\n"
  "\n"
  ".JtData_Model.Done5\n"
  "Info: Data imported from file %s\n"
  "\n"
  ".JtData_Model.Warn1\n"
  "Warning: %s segment bytes remained after reading, ignored\n"
  "\n"
  ".JtData_Model.Warn2\n"
  "Warning: %s element bytes remained after reading, corrected\n"
  "\n"
  ".JtData_Model.Warn3\n"
  "Warning: %s extra bytes were read after end of the segment\n"
  "\n"
  ".JtData_Model.Fail1\n"
  "Error: Import from %s has been aborted\n"
  "\n"
  ".JtData_Model.Fail2\n"
  "Error: Failed to open Jt file %s\n"
  "\n"
  ".JtData_Model.Fail3\n"
  "Error: Failed to read Jt file version info\n"
  "\n"
  ".JtData_Model.Fail4\n"
  "Error: Failed to read TOC offset and LSG segment ID\n"
  "\n"
  ".JtData_Model.Fail5\n"
  "Error: Failed to read TOC\n"
  "\n"
  ".JtData_Model.Fail6\n"
  "Error: No LSG segment\n"
  "\n"
  ".JtData_Model.Fail7\n"
  "Error: Failed to read LSG segment\n"
  "\n"
  ".JtData_Model.Fail8\n"
  "Error: Failed to open Jt file of late-loaded segment\n"
  "\n"
  ".JtData_Model.Fail9\n"
  "Error: Failed to read header of segment with offset %s\n"
  "\n"
  ".JtData_Model.Fail10\n"
  "Error: Failed to read compression flags of segment with offset %s\n"
  "\n"
  ".JtData_Model.Fail11\n"
  "Error: Compressed segment data reading failed\n"
  "\n"
  ".JtData_Model.Fail12\n"
  "Error: Segment data reading failed\n"
  "\n"
  ".JtData_Model.Fail14\n"
  "Error: Failed to read LSG elements\n"
  "\n"
  ".JtData_Model.Fail15\n"
  "Error: Failed to read property atom elements\n"
  "\n"
  ".JtData_Model.Fail16\n"
  "Error: Failed to read property table\n"
  "\n"
  ".JtData_Model.Fail17\n"
  "Error: Failed to read LSG object ID\n"
  "\n"
  ".JtData_Model.Fail18\n"
  "Error: Failed to read property key\n"
  "\n"
  ".JtData_Model.Fail19\n"
  "Error: Failed to read property value\n"
  "\n"
  ".JtData_Model.Fail20\n"
  "Error: Failed to read element length\n"
  "\n"
  ".JtData_Model.Fail21\n"
  "Error: Failed to read element GUID\n"
  "\n"
  ".JtData_Model.Fail22\n"
  "Error: %s extra bytes were read after end of the element\n"
  "\n"
  ".JtData_Model.Fail23\n"
  "Error: %s version of the file can not be read\n";

  bool runSetup()
  {
    // Registration order: the registry is complete before any element is read.
    JtAttribute_GeometricTransform::getStaticClassInfo();
    JtAttribute_Material::getStaticClassInfo();
    JtData_Object::getStaticClassInfo();
    JtElement_MetaData_PMIManager::getStaticClassInfo();
    JtElement_MetaData_PropertyProxy::getStaticClassInfo();
    JtElement_Shape_PrimitiveSet::getStaticClassInfo();
    JtElement_ShapeLOD_Base::getStaticClassInfo();
    JtElement_ShapeLOD_TriStripSet::getStaticClassInfo();
    JtElement_ShapeLOD_Vertex::getStaticClassInfo();
    JtElement_XTBRep::getStaticClassInfo();
    JtNode_Base::getStaticClassInfo();
    JtNode_Group::getStaticClassInfo();
    JtNode_Instance::getStaticClassInfo();
    JtNode_LOD::getStaticClassInfo();
    JtNode_MetaData::getStaticClassInfo();
    JtNode_Part::getStaticClassInfo();
    JtNode_Partition::getStaticClassInfo();
    JtNode_RangeLOD::getStaticClassInfo();
    JtNode_Shape_Base::getStaticClassInfo();
    JtNode_Shape_PrimitiveSet::getStaticClassInfo();
    JtNode_Shape_TriStripSet::getStaticClassInfo();
    JtNode_Shape_Vertex::getStaticClassInfo();
    JtProperty_Base::getStaticClassInfo();
    JtProperty_LateLoaded::getStaticClassInfo();
    JtProperty_String::getStaticClassInfo();

    if (!Message_MsgFile::HasMsg("JtData_Model.Fail1"))
    {
      Message_MsgFile::LoadFromString(THE_JT_MESSAGES);
      if (!Message_MsgFile::HasMsg("JtData_Model.Fail1"))
        throw Standard_ProgramError("Critical Error - message resources for JT are invalid or undefined!");
    }
    return true;
  }
}

bool initJtClassesAndMessages()
{
  static const bool THE_RESULT = runSetup();
  return THE_RESULT;
}
