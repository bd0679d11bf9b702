-- Runs again on the next visit.
package.loaded["weekly.weekly"] = nil
