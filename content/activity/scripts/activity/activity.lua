-- Runs again on the next visit.
package.loaded["activity.activity"] = nil
