-- Runs again on the next visit.
package.loaded["manor.manor"] = nil
