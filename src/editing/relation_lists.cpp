/*
 * Gathers the four relation lists of a task by asking the link queries for each in turn, reading
 * the plan without changing it.
 */
#include "editing/relation_lists.h"

#include "model/link_queries.h"

namespace editing {

RelationLists BuildRelationLists(const model::ProjectData& plan, int task) {
  RelationLists lists;
  lists.precedentLinks = model::PrecedentLinks(plan, task);
  lists.allPredecessors = model::AllPredecessors(plan, task);
  lists.directDependents = model::DirectDependents(plan, task);
  lists.allSuccessors = model::AllSuccessors(plan, task);
  return lists;
}

}  // namespace editing
