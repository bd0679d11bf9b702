/*
 * Loads the movie table at init and finds a movie by chapter and place together, as chapters can
 * hold several.
 */
#include "model/movie/MovieModel.h"

bool MovieModel::init() {
    m_movies = readRecords<movie::MovieInfo>("data/map_ani");
    return Model::init();
}

movie::MovieInfo* MovieModel::getWatchInfoByMvID(unsigned chapterId, unsigned position) const {
    return m_movies.find(
        [=](movie::MovieInfo* movie) { return movie->getId() == chapterId && movie->getMvId() == position; });
}
