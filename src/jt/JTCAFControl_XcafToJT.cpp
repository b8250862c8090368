#include "JTCAFControl_XcafToJT.h"

#include "JtNode_Base.h"

quorvane::handle<JtData_Object> JTCAFControl_XcafToJT::JTModelStructure(const quorvane::handle<TDocStd_Document>& theDocument,
                                                                        int,
                                                                        const NCollection_List<IMeshTools_Parameters>&)
{
  if (theDocument.IsNull())
    return quorvane::handle<JtData_Object>();
  return new JtNode_Partition();
}
