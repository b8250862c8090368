#ifndef ShapeAlgo_HeaderFile
#define ShapeAlgo_HeaderFile

#include <ShapeAlgo_AlgoContainer.hxx>

//! Access to the healing container.
class ShapeAlgo
{
public:
  //! The container (one per process, made on first use).
  static quorvane::handle<ShapeAlgo_AlgoContainer> AlgoContainer();
  //! Replaces it (null keeps the current one).
  static void SetAlgoContainer(const quorvane::handle<ShapeAlgo_AlgoContainer>& theContainer);
};

#endif
