#ifndef JtData_Summary_HeaderFile
#define JtData_Summary_HeaderFile

#include "JtData_Model.h"

#include <ostream>

class JtNode_Partition;

//! A text summary of a JT file as the reader sees it, one fact a line:
//! header, segments, the scene graph's element and atom kinds, the property
//! table and, in JT 8 files, the shape LOD elements; tests compare it with an independent
//! reading of the same bytes.
class JtData_Summary
{
public:
  //! Prints the facts of theModel, read by Init into theRoot. Reads every
  //! segment's first element and loads the late-loaded properties.
  static void Print(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtNode_Partition>& theRoot,
                    std::ostream& theStream);
};

#endif
