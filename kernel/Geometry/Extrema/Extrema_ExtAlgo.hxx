#ifndef Extrema_ExtAlgo_HeaderFile
#define Extrema_ExtAlgo_HeaderFile

//! How a search for extrema looks for its start points: sampled grid polished
//! by Newton steps (Grad), or a hierarchy of cells pruned by their boxes
//! (Tree). Both give the same solutions within the tolerances.
enum Extrema_ExtAlgo : int
{
  Extrema_ExtAlgo_Grad = 0,
  Extrema_ExtAlgo_Tree
};

#endif
