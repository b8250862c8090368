#ifndef JtData_ElementData_HeaderFile
#define JtData_ElementData_HeaderFile

//! Statistics of a shape or a partition: box (minimum x, y, z, maximum x,
//! y, z), area (negative while not computed) and the vertex, node and
//! polygon count ranges (minimum, maximum).
struct JtData_ElementData
{
  float Box[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  float Area = -1.0f;
  int VertexCount[2] = {0, 0};
  int NodeCount[2] = {0, 0};
  int PolygonCount[2] = {0, 0};
};

#endif
