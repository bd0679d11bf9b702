-- Runs again on the next visit.
package.loaded["wonder.wonder"] = nil
